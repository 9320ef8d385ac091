/*
 * Writes a few broken tables into a temporary content folder, runs MakeDatabases once over all of
 * them and compares the collected errors. A bad cell does not stop the run, so one pass has to
 * report every row and file listed.
 */
#include "content/tables/Databases.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace gf::content {
namespace {

TEST(MakeDatabases, NamesTheFileAndLineOfEveryBadRow) {
    const TempFolder folder;
    const std::pair<const char*, const char*> files[] = {
        {"tables/MMonsters.csv",
         "id,rank,element,tag,size,isAggressive\n# A comment\n1,2,FIRE,\"animal,9\",1.5,true\n"
         "2,1.5,,,,\n3,,LAVA,,,\n4,,,\"animal,fish\",,\n5,,,,big,\n6,,,,,2\n1,,,,,"},
        {"tables/MMonster.csv", "id"},
        {"player/TWallets.csv", "\nid,coins\n1,"},
    };
    for (const auto& [name, text] : files) WriteFileSafely(folder / "content" / name, text);
    Build build(folder / "content", folder / "build");
    MakeDatabases(build);
    // The order of the errors is left open, but an additional one would fail the test.
    EXPECT_THAT(build.errors(),
                testing::UnorderedElementsAre("content/tables/MMonsters.csv:4: '1.5' is not a whole number",
                                              "content/tables/MMonsters.csv:5: 'LAVA' is not one of the allowed names",
                                              "content/tables/MMonsters.csv:6: 'fish' is not one of the allowed names",
                                              "content/tables/MMonsters.csv:7: 'big' is not a number",
                                              "content/tables/MMonsters.csv:8: '2' is neither 0 nor 1",
                                              "content/tables/MMonsters.csv:9: id 1 is used twice",
                                              "content/tables/MMonster.csv:1: there is no table of this name",
                                              "content/player/TWallets.csv:2: TWallets has no column 'coins'"));
}

}  // namespace
}  // namespace gf::content
