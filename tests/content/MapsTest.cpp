/*
 * Checks the path from a row of world.csv to a finished map: reading and joining exits, the routes
 * and levels between maps, the layout of a single map and the script of an NPC. Mistakes surface
 * in two ways. Joining, laying out and NpcScript throw a ValueError, which FailureOf turns into
 * text, while CheckRoutes and CheckLevels collect their errors in a Build.
 */
#include <gmock/gmock.h>

#include "content/maps/Layout.h"
#include "content/maps/MapRules.h"
#include "content/maps/Npcs.h"
#include "engine/base/Csv.h"
#include "engine/base/Yaml.h"
#include "field/npc/NPCData.h"
#include "support/TempFolder.h"

namespace gf::content {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::vector<MapRecipe> ReadRecipes(const std::string& rows) {
    std::vector<MapRecipe> world;
    for (const Value& row : ParseCsvTable("map,exits\n" + rows, "world.csv")) world.emplace_back(row);
    // Joining waits until all rows are read, because an exit may lead to a map that comes later in
    // the table and its arrival point depends on that map's own exits.
    for (MapRecipe& recipe : world) JoinExits(recipe, world);
    return world;
}

// Returns the message of a ValueError, or an empty text when the work succeeds. Another kind of
// exception passes through and fails the test.
std::string FailureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const ValueError& error) {
        return error.what();
    }
    return "";
}

TEST(Maps, AnExitArrivesAtTheWarpThatLeadsBack) {
    // "down>2+3" leads to map 2 with 3 added to the monster level. It names no spawn, so the
    // player arrives at "up", the exit of map 2 that leads back. "left>2:main" names its spawn and
    // needs no way back.
    const std::vector<MapRecipe> world = ReadRecipes("1,down>2+3 left>2:main\n2,up>1-1");
    EXPECT_EQ(world[0].exits[0].toSpawn, "up");
    EXPECT_EQ(world[0].exits[0].plusMonLevel, 3);
    EXPECT_EQ(world[0].exits[1].toSpawn, "main");
    EXPECT_EQ(world[1].exits[0].plusMonLevel, -1);

    const std::pair<std::string, std::string> mistakes[] = {
        {"1,", "world.csv:2: the map has no warp"},
        {"1,top>999", "world.csv:2: there is no map '999'"},
        {"1,top>2:side\n2,btm>1", "world.csv:2: PUD_FLD_002 has no spawn 'side'"},
        {"1,top>1\n2,btm>1", "world.csv:3: PUD_FLD_001 does not lead back"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT(FailureOf([&] { ReadRecipes(mistake.first); }), HasSubstr(mistake.second));
}

TEST(Maps, EveryMapButTheTutorialAndTheBossMustBeReachable) {
    const TempFolder folder;
    Build build(folder.path(), folder.path());
    CheckRoutes(build, ReadRecipes("1001,top>52:main\n52,btm>1001\n1,top>1001:main\n2,top>1001:main"),
                {{MAPENUM::PUD_TOWN_1001, MAPENUM::PUD_FLD_002}});
    EXPECT_THAT(build.errors(), Contains("world.csv:2: nothing may lead to TRN_052"));
    EXPECT_THAT(build.errors(), Contains("world.csv:4: no warp or NPC leads here"));
    EXPECT_THAT(build.errors(), testing::Not(Contains(HasSubstr("world.csv:5"))));
}

TEST(Maps, NoMapLiesOnlyBehindAStrongerOne) {
    const TempFolder folder;
    Build build(folder.path(), folder.path());
    std::map<MAPENUM, Value> stages;
    for (const Value& row : ParseCsvTable("id,stageLv\n1,5\n2,30\n3,10\n1002,0\n4,20", "MStages.csv"))
        stages[static_cast<MAPENUM>(row["id"].AsInt())] = row;
    // Map 3 has a gentle way through map 1. Map 4 lies behind map 2 and a town that can be ridden to.
    const std::vector<MapRecipe> world = ReadRecipes(
        "1001,left>1 right>2\n1,right>1001 btm>3\n2,left>1001 btm>3 right>1002\n3,left>1 right>2\n"
        "1002,left>2 right>4\n4,left>1002");
    // The ride to town 1002 does not count as a way round map 2. Map 4, at level 20, is walked to
    // only through 1001, 2 and 1002, and map 2 has level 30. The town lies behind map 2 as well
    // but has level 0 and is not reported.
    CheckLevels(build, world, {{MAPENUM::PUD_TOWN_1001, MAPENUM::COF_TOWN_1002}}, stages);
    EXPECT_THAT(build.errors(), testing::ElementsAre("MStages.csv:6: every way here leads through level 30 or more"));
}

TEST(Maps, ALayoutThatWouldTrapThePlayerIsRefused) {
    // The warp sits at x 5 on the bottom edge. The moat covers rows 7 and 8 over the full width,
    // so y 9 and y 5 lie on different sides of it, and the road painted after it makes a crossing.
    const std::string floor = "size: 12\nedges: {btm: 5}\nground:\n  - {paint: grass, box: [[1, 1], [10, 10]]}\n";
    const std::string moat = "  - {paint: water, box: [[0, 7], [11, 8]]}\n";
    const struct {
        std::string layout;
        MAP_TYPE type;
        std::string problem;
    } cases[] = {
        {"main: [5, 9]", MAP_TYPE::FIELD, ""},
        {"main: [6, 3]", MAP_TYPE::FIELD, "world.csv:2: arriving at 'main' would set off the warp 'btm'"},
        {moat + "main: [5, 9]", MAP_TYPE::FIELD, "world.csv:2: the warp 'btm' cannot be walked to"},
        {moat + "  - {paint: road, line: [[5, 2], [5, 9]], radius: 1}\nmain: [5, 9]", MAP_TYPE::FIELD, ""},
        {moat + "main: [5, 5]\nnpcs: {cook: [2, 10]}", MAP_TYPE::FIELD, "world.csv:2: cook cannot be walked to"},
        {"main: [5, 9]\nprops: {throne: [[2, 2]]}", MAP_TYPE::FIELD, "room.yaml:6: there is no prop 'throne'"},
        {"main: [5, 9]", MAP_TYPE::BOSS, "world.csv:2: the boss needs cells of code 109"},
    };
    // The map leads to itself, so a single row satisfies JoinExits.
    const MapRecipe recipe = ReadRecipes("2,btm>2")[0];
    const Value noProps;
    for (const auto& c : cases) {
        EXPECT_EQ(FailureOf([&] {
                      MapPlan plan = LayOutMap(recipe, ParseYaml(floor + c.layout, "room.yaml"), noProps);
                      // Finish has to come between laying out and checking. All three steps share
                      // one FailureOf, so it does not matter which of them throws.
                      plan.Finish(0);
                      CheckPlan(plan, recipe, c.type);
                  }),
                  c.problem);
    }
}

TEST(Maps, AnNpcsEntryBecomesAChainThatStartsWithATalk) {
    const auto read = [](const std::string& entry) { return NpcScript(ParseYaml(entry, "npcs.yaml")).firstStep; };
    const NPCData talk =
        FromValue<NPCData>(read("{says: [warpTalk], offers: [potion, {label: jellyTown, warp: 1003}]}"));
    EXPECT_EQ(talk.action, NPC_ACTION::TALK);
    const auto& choice = talk.nextAction->choice;
    // Two offers give three choices, because a closing one is added at the end.
    ASSERT_EQ(choice.size(), 3u);
    EXPECT_EQ(std::pair(choice[0]->action, choice[0]->actionValue), std::pair(NPC_ACTION::SHOP, 1230));
    EXPECT_EQ(std::pair(choice[1]->action, choice[1]->actionValue), std::pair(NPC_ACTION::WARP, 1003));
    // A warp also carries a step for the player who cannot pay.
    EXPECT_EQ(choice[1]->errAction->talkEnumName, "UI_NPC_warpNoMoney");
    EXPECT_EQ(choice[2]->action, NPC_ACTION::CLOSE);

    EXPECT_THAT(FailureOf([&] { read("offers: [food]"); }), HasSubstr("starts by saying"));
    EXPECT_THAT(FailureOf([&] { read("says: [nonsense]"); }), HasSubstr("npcs.yaml:1: there is no text"));
    EXPECT_THAT(FailureOf([&] { read("{says: [matTalk], offers: [food, food, food, food, food]}"); }),
                HasSubstr("four offers"));
}

}  // namespace
}  // namespace gf::content
