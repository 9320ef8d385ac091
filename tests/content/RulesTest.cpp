/*
 * Runs CheckRules over a tiny set of tables in which each case replaces or adds one file, then
 * looks for a single error in the result. The tables refer to each other, so a case relies on the
 * rows of the base world as much as on its own text. ErrorsWith builds that world anew for every
 * call.
 */
#include "content/rules/Rules.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace gf::content {
namespace {

using Files = std::map<std::string, std::string>;

/// A world this small breaks many rules, so the tests look for one error among them.
std::vector<std::string> ErrorsWith(const std::string& source, const std::string& text) {
    // The cases lean on these rows. Monsters have only ranks 1 and 6, so a box that offers rank 3
    // has nothing to give. Item 1 is worth 10 coins, so a price of 20 passes and 7 does not.
    // Monster 1 lives in spawn 102, reached from the dungeon through 101, while monster 2 lives
    // only in the tower's spawn 1, where kills do not count for missions.
    Files files = {
        {"tables/MMonsters.csv", "id,rank,rebornToId\n1,1,2\n2,6,\n"},
        {"tables/MItems.csv", "itemId,type,coin,cardRandom\n1,POTION,10,\n20010,BOX,,6:1\n"},
        {"tables/MPassiveAbilitys.csv", "groupId,passiveType\n5,atkPlus\n6,stun\n"},
        {"tables/MStages.csv", "id,mapType,spawnId\n1,DUNGEON,101\n62,TOWER,1\n"},
        {"tables/MSpawns.csv", "id,nextId,spawn100,spawn100Count\n1,,2,1\n101,102,,\n102,101,1,3\n"},
    };
    // A path that is already in the map loses its whole text, so a case has to bring its own
    // header and the rows it needs.
    files[source] = text;
    const TempFolder folder;
    for (const auto& [path, contents] : files) WriteFileSafely(folder / "content" / path, contents);
    Build build(folder / "content", folder / "build");
    CheckRules(build);
    return build.errors();
}

TEST(Rules, ABrokenRowIsNamedByFileAndLineAndItsSoundNeighbourIsNot) {
    // Each file has a sound row on line 2 and a broken one on line 3.
    const struct {
        std::string source, text, topic, problem;
    } cases[] = {
        {"tables/MItems.csv", "itemId,type,charRandom\n7,BOX,6:5;1:95\n8,BOX,3:5;1:95", "charRandom",
         "charRandom has nothing to give at rank 3"},
        {"tables/MItems.csv", "itemId,type,charRandom,allowChar\n7,BOX,1:9,1-2\n8,BOX,1:9,1", "charRandom",
         "charRandom has nothing to give at rank 6"},
        {"tables/MItems.csv", "itemId,type,charId\n10001,EGG,1\n10003,EGG,2", "itemId",
         "an egg's itemId must be 10000 + charId"},
        {"tables/MItems.csv", "itemId,type,charId\n10001,EGG,1\n7,POTION,", "picture",
         "there is no picture allitem_texture:item_texture/7"},
        {"tables/MMonsters.csv", "id,leg\n1,4\n2,3", "leg", "leg must be 0, 2 or 4"},
        {"tables/MMonsters.csv", "id,type\n1,INT\n2,NONE", "type",
         "type must be STR, AGI or INT, or the monster gets no stats"},
        {"tables/MShops.csv", "targetType,targetId,coin\nITEM,1,20\nITEM,1,7", "price",
         "the price is below the coin value, so buying and selling would make money"},
        {"tables/MDrops.csv", "dropType,dropId,dropByMonId\nITEM,1,2\nITEM,1,\"2,9\"", "drop",
         "dropByMonId 9 is not in tables/MMonsters.csv"},
        {"tables/MEquipments.csv", "id,passiveAbilityGroupIdList\n1,6\n2,\"6,5\"", "nothing",
         "atkPlus does nothing here"},
        {"tables/MPassiveSkills.csv", "id,passiveGroupId\n1,5\n2,6", "nothing", "stun does nothing here"},
        {"tables/MCards.csv", "id,rebornToId,maxRebirth\n1,2,10\n2,1,5", "maxRebirth",
         "maxRebirth is below the ten rank-ups that evolving takes"},
        {"tables/MActiveSkills.csv", "id,effectName\n1,punch_1\n2,punch_9", "punch",
         "'punch_9' is not one of the allowed names"},
        {"tables/MMissions.csv", "id,type,condition3\n2000000001,KILL_MONSTER,1\n2000000002,KILL_MONSTER,2", "monster",
         "monster 2 lives nowhere that kills count"},
        {"tables/MMissions.csv", "id,type,condition1\n1,CLEAR_MSPAWN,1\n2,CLEAR_MSPAWN,101", "reward row",
         "the floor's spawn group has no monster for its reward row to name"},
        {"tables/MSpawns.csv", "id,nextId\n1,2\n2,3\n3,2", "circle", "nextId leads round in a circle"},
        {"tables/MSpawns.csv", "id,spawn104\n1,2\n2,9", "spawn104", "spawn104 9 is not in tables/MMonsters.csv"},
        {"sheets/MPickupGachas.csv", "gachaType,baseGachaItemId\nCARD,20010\nEGG,20010", "base item",
         "the base item's charRandom needs rank 6"},
        {"sheets/MGifts.csv", "giftType,targetId\nITEM,1\nCARD,1", "targetId",
         "targetId 1 is not in tables/MCards.csv"},
        {"player/TPlayerCharacters.csv", "id,baseMonsterId\n1,1\n2,2", "evolution",
         "the tutorial needs this to have an evolution"},
    };
    using namespace testing;
    for (const auto& c : cases) {
        const std::vector<std::string> errors = ErrorsWith(c.source, c.text);
        const std::string file = "content/" + c.source;
        EXPECT_THAT(errors, Contains(file + ":3: " + c.problem));
        // The sound row may still break other rules in so small a world, so only errors on its
        // line that mention the topic count against it.
        EXPECT_THAT(errors, Not(Contains(AllOf(StartsWith(file + ":2:"), HasSubstr(c.topic))))) << c.problem;
    }
}

TEST(Rules, APassiveTypeCountsAsObtainableOnlyWhenSomethingGivesIt) {
    const std::string unobtainable = "content/tables/MPassiveAbilitys.csv:1: nothing gives atkPlus";
    const std::string columns = "id,passiveGroupId,shopRank,price\n";
    EXPECT_THAT(ErrorsWith("tables/MPassiveSkills.csv", columns + "1,5,1,0"), testing::Contains(unobtainable));
    EXPECT_THAT(ErrorsWith("tables/MPassiveSkills.csv", columns + "1,5,1,3"),
                testing::Not(testing::Contains(unobtainable)));
}

}  // namespace
}  // namespace gf::content
