/*
 * Feeds small glossaries and one text file to CheckTerms and compares the whole list of errors,
 * and tries the word matching of Says directly. ErrorsWith writes both files into a fresh
 * temporary content folder, runs the check over a Build of it and returns the errors. ElementsAre
 * makes the order and the number of errors part of each expectation.
 */
#include "content/texts/CheckTerms.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace gf::content {
namespace {

using testing::ElementsAre;

std::vector<std::string> ErrorsWith(const std::string& glossary, const std::string& source, const std::string& text) {
    const TempFolder folder;
    WriteFileSafely(folder / "content/glossary.csv", "eng,jpn,variants\n" + glossary);
    WriteFileSafely(folder / "content" / source, text);
    Build build(folder / "content", folder / "build");
    CheckTerms(build);
    return build.errors();
}

TEST(CheckTerms, AVariantIsNamedByFileLineAndColumnWhereverThePlayerReadsIt) {
    const std::string glossary = "vortex trap,うずまきの罠,pulling trap|吸いこみ\ncotton candy,わたあめ,floss\n";
    const struct {
        std::string source, text, error;
    } cases[] = {
        {"tables/MTexts.csv", "id,name,jpn,eng\n1465,a,うずまきの罠,Vortex trap\n1466,b,x,A Pulling Trap!",
         "content/tables/MTexts.csv:3: eng says \"pulling trap\" for \"vortex trap\""},
        {"tables/MPassiveSkills.csv", "id,detailJpn\n1,うずまきの罠\n2,吸いこみのワナを置く",
         "content/tables/MPassiveSkills.csv:3: detailJpn says \"吸いこみ\" for \"うずまきの罠\""},
        {"sheets/MGifts.csv", "id,titleEng\n1,Flossy\n2,Floss",
         "content/sheets/MGifts.csv:3: titleEng says \"floss\" for \"cotton candy\""},
    };
    for (const auto& [source, text, error] : cases)
        EXPECT_THAT(ErrorsWith(glossary, source, text), ElementsAre(error)) << source;
}

TEST(CheckTerms, EnglishVariantsAreWholeWordsAndJapaneseOnesAreAnywhere) {
    EXPECT_TRUE(Says("Holds one card of rank 1 to 3.", "rank 1"));
    EXPECT_FALSE(Says("It needs rank 10 to evolve.", "rank 1"));
    EXPECT_TRUE(Says("Lighter than FLOSS.", "floss"));
    EXPECT_FALSE(Says("Thunderfloss", "floss"));
    // Japanese puts no spaces between words, so a variant has to match even directly after another
    // character.
    EXPECT_TRUE(Says("歩くと吸いこみのワナ", "ワナ"));
}

TEST(CheckTerms, AGlossaryRowThatWouldForbidItsOwnTermIsAnError) {
    EXPECT_THAT(ErrorsWith("vortex trap,うずまきの罠,trap|罠\n,ジェム箱,宝石箱\n", "tables/MTexts.csv", ""),
                ElementsAre("content/glossary.csv:2: the variant \"trap\" is part of the term itself",
                            "content/glossary.csv:2: the variant \"罠\" is part of the term itself",
                            "content/glossary.csv:3: a term needs its English form"));
}

TEST(CheckTerms, ANameThatNamesTwoThingsIsAnError) {
    // "in your party" may contain the term "party", since a text that merely says "party" does not
    // match it. The reverse, a variant contained in another row's term, is refused. Terms are
    // compared without regard to case.
    EXPECT_THAT(ErrorsWith("party,パーティ,\nteam,チーム,in your party|パーティ\nParty,なかま,\npets,チーム,\n",
                           "tables/MTexts.csv", ""),
                ElementsAre("content/glossary.csv:3: the variant \"パーティ\" is part of \"party\"",
                            "content/glossary.csv:4: \"Party\" already names \"party\"",
                            "content/glossary.csv:5: \"チーム\" already names \"team\""));
}

}  // namespace
}  // namespace gf::content
