/*
 * Reads the glossary into terms and reports texts that use a term's variant in place of its name.
 * Says is the one matching rule, used both to reject variants that clash with a real name and to
 * search the texts. A rejected variant is left out of its term, so one bad glossary row does not
 * also flood the tables with errors.
 */
#include "content/texts/CheckTerms.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/base/Strings.h"

namespace gf::content {
namespace {

constexpr const char* kGlossary = "glossary.csv";

/// The columns of each table that the player reads.
const std::pair<const char*, std::vector<const char*>> kReadColumns[] = {
    {"tables/MTexts.csv", {"jpn", "eng"}},
    {"tables/MActiveSkills.csv", {"nameJpn", "nameEng", "detailJpn", "detailEng"}},
    {"tables/MPassiveSkills.csv", {"nameJpn", "nameEng", "detailJpn", "detailEng"}},
    {"tables/MCards.csv", {"nameJpn", "nameEng", "detailJpn", "detailEng"}},
    {"tables/MItems.csv", {"nameJpn", "nameEng", "detailJpn", "detailEng"}},
    {"tables/MEquipments.csv", {"nameJpn", "nameEng", "detailJpn", "detailEng"}},
    {"tables/MMonsters.csv", {"nameJpn", "nameEng", "detailJpn", "detailEng"}},
    {"tables/MMissionTexts.csv", {"titleJ", "titleE"}},
    {"sheets/MGifts.csv", {"title", "titleEng", "detail", "detailEng"}},
    {"sheets/MNews.csv", {"title", "titleEng", "detail", "detailEng"}},
    {"sheets/MPickupGachas.csv", {"name", "nameEng"}},
};

// Bytes from 0x80 up belong to multi-byte UTF-8 characters. The cast matters because char may be
// signed, which would make them negative.
bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Digits count as letters here, so "lv" is not found as a word in "lv2". std::isalnum is undefined
// for negative values, hence the cast.
bool IsWordLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool Says(std::string_view text, std::string_view words) {
    if (words.empty()) return false;
    // Japanese puts no spaces between words, so there are no word edges to test.
    if (!IsAscii(words)) return Contains(text, words);
    const std::string lower = ToLower(text), wanted = ToLower(words);
    // A hit inside a longer word is passed over and the search goes on. For "cat" in "concat cat",
    // the hit at 3 follows an "n" and fails; the one at 7 follows a space and ends the text, so it
    // counts.
    for (size_t at = lower.find(wanted); at != lower.npos; at = lower.find(wanted, at + 1)) {
        const size_t end = at + wanted.size();
        if ((at == 0 || !IsWordLetter(lower[at - 1])) && (end == lower.size() || !IsWordLetter(lower[end])))
            return true;
    }
    return false;
}

std::vector<Term> ReadGlossary(Build& build) {
    const std::vector<Value>& rows = build.Table(kGlossary);
    const auto termOf = [](const Value& row) { return Term{row["eng"].AsText(), row["jpn"].AsText(), {}}; };
    std::vector<Term> terms;
    for (const Value& row : rows) {
        Term term = termOf(row);
        if (term.eng.empty()) build.Error(row, "a term needs its English form");
        // Two things of one name cannot be told apart by any check.
        for (const Value& earlier : std::span(rows.data(), terms.size())) {
            const Term other = termOf(earlier);
            // English is compared with English and Japanese with Japanese. Empty forms are
            // skipped, so several terms may lack a Japanese name.
            for (const auto& [mine, theirs] : {std::pair(term.eng, other.eng), std::pair(term.jpn, other.jpn)}) {
                if (!mine.empty() && ToLower(mine) == ToLower(theirs))
                    build.Error(row, fmt::format("\"{}\" already names \"{}\"", mine, other.eng));
            }
        }
        for (const std::string& variant : Split(row["variants"].AsText(), '|')) {
            if (Trim(variant).empty()) continue;
            // A variant found within a proper name would condemn that name itself: "sword" cannot
            // be a variant while some term is called "magic sword".
            const auto names = [&](const Term& named) { return Says(named.eng, variant) || Says(named.jpn, variant); };
            // Searches the whole glossary, later rows and this one included. That is why the term
            // itself is asked about first below.
            const auto other = std::ranges::find_if(rows, [&](const Value& any) { return names(termOf(any)); });
            if (names(term))
                build.Error(row, fmt::format("the variant \"{}\" is part of the term itself", variant));
            else if (other != rows.end())
                build.Error(row,
                            fmt::format("the variant \"{}\" is part of \"{}\"", variant, (*other)["eng"].AsText()));
            else
                term.variants.push_back(variant);
        }
        // Added even when its row had errors: the number of terms so far is also the number of
        // rows passed, which is how the search for earlier names knows where to stop.
        terms.push_back(std::move(term));
    }
    if (terms.empty()) build.Error(kGlossary, 1, "has no terms");
    return terms;
}

void CheckTerms(Build& build) {
    const std::vector<Term> terms = ReadGlossary(build);
    for (const auto& [source, columns] : kReadColumns) {
        for (const Value& row : build.Table(source)) {
            for (const char* column : columns) {
                const std::string text = row[column].AsText();
                for (const Term& term : terms) {
                    for (const std::string& variant : term.variants) {
                        if (!Says(text, variant)) continue;
                        // The form suggested is in the variant's own language: Japanese for a
                        // non-ASCII variant if the term has a Japanese form, and otherwise
                        // English.
                        const std::string& form = !IsAscii(variant) && !term.jpn.empty() ? term.jpn : term.eng;
                        build.Error(row, fmt::format("{} says \"{}\" for \"{}\"", column, variant, form));
                    }
                }
            }
        }
    }
}

}  // namespace gf::content
