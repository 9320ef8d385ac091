/*
 * Feeds small hand-written tables to the master data and checks what the records derive from them:
 * wording, lookups, ability sums, materials, drops and quest targets. SetTable replaces a table
 * with CSV text whose first line names the columns, and the records are then read through Master()
 * or a type's own Get. Two fixtures, for drops and for quests, load a shared set of tables in
 * their constructors, and single tests may replace one of them. Random draws are rigged where an
 * exact result is expected.
 */
#include <fmt/format.h>

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MasterRecords.h"
#include "data/player/DbHelperPlayer.h"
#include "features/boss/UI_BossMenu.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the rows, so that ElementsAre checks the order as well as the contents.
template <class T>
std::vector<int> Ids(const Rows<T>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

using MasterTables = DatabaseTest;

// The tables are loaded once and the same lambda runs under both languages, so a text cached from
// the first run would fail the second. The tag list 3,1,3 gives two names, each once. The
// backslash and n in the table come out as a real line break, and {0} in an item's name is filled
// with the name of the monster in charId.
TEST_F(MasterTables, WordingFollowsTheLanguageAtOnce) {
    SetTable("MTexts", "id,jpn,eng\n1327,獣,Beast\n1329,人,Hu\\nman\n1186,火,Fire\n1501,ボス,Boss\n1502,全部,Any");
    SetTable("MMonsters", "id,nameJpn,nameEng,tag\n1,プリン,Flan,\"3,1,3\"");
    SetTable("MItems", "itemId,type,charId,nameJpn,nameEng\n10001,EGG,1,{0}の卵,{0} Egg");
    SetTable("MMissions", "missionId,type,condition1,condition2,condition4\n1,KILL_MONSTER,30,FIRE,1");
    const auto wording = [] {
        return std::vector{MMonster::Get(1)->GetMonTypeText(), MItem::Get(10001)->name(),
                           Master().GetMMissionById(1)->targetString()};
    };
    Define::CURRENT_LANG = LANGUAGE::ENG;
    EXPECT_THAT(wording(), ElementsAre("Beast/Hu\nman", "Flan Egg", "lv30+,Fire,Boss,Any"));
    Define::CURRENT_LANG = LANGUAGE::JPN;
    EXPECT_THAT(wording(), ElementsAre("獣/人", "プリンの卵", "lv30+,火,ボス,全部"));
    // The current language is Japanese here, yet this lookup still answers in English.
    EXPECT_EQ(Master().GetEngText(MTEXT_NUM::UI_MENU_Boss), "Boss");

    // An unknown id gives an empty text and logs an error rather than failing.
    EXPECT_EQ(Master().GetText(404), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("GETTEXT ERROR id :404"));
}

// Monsters 9 and 5 come back in table order, not by id. For mission 7 the first row in the table
// wins, which is id 5. The lookup by spawn 11 matches row 5 alone, yet returns the whole chain of
// mission 7, sorted by id, so row 4 with spawn 10 is included. Row 1 also has 11 but is of another
// type and stays out.
TEST_F(MasterTables, LookupsKeepTheTablesOrderButChainsGoById) {
    SetTable("MMonsters", "id,rank,isAggressive\n9,2,0\n3,2,1\n5,2,0\n4,1,0");
    EXPECT_THAT(Ids(Master().GetMMonster({.rank = 2, .isAggressive = false})), ElementsAre(9, 5));
    SetTable("MMissions",
             "id,missionId,type,condition1\n1,8,KILL_MONSTER,11\n5,7,CLEAR_MSPAWN,11\n4,7,CLEAR_MSPAWN,10");
    EXPECT_EQ(Master().GetMMissionById(7)->id, 5);
    EXPECT_THAT(Ids(Master().GetTowerMMissionListBySpawn(11)), ElementsAre(4, 5));
    EXPECT_THAT(Master().GetTowerMMissionListBySpawn(12), IsEmpty());
}

// A level past the last row needs the largest int, which keeps experience from ever exceeding it.
TEST_F(MasterTables, NoLevelLiesBeyondTheTable) {
    SetTable("MLevelings", "level,needExp\n1,300\n500,9000");
    EXPECT_EQ(Master().GetLevelingData(500)->needExp, 9000);
    EXPECT_EQ(Master().GetLevelingData(501)->needExp, 2147483647);
    EXPECT_EQ(Master().GetLevelingData(1)->needExp, 300);
}

// Rows of one group add up, 5 + 0.5 = 5.5 for group 7. A piece that lists group 7 twice counts it
// twice, giving 11, and spaces in the list are accepted. An empty list gives 0 and no skData. Stun
// counts as a unique ability; rushstrike and type 44 do not.
TEST_F(MasterTables, AbilityGroupsAddUp) {
    SetTable("MPassiveAbilitys", "groupId,passiveType,passiveValue\n7,stun,5\n7,stun,0.5\n8,rushstrike,2\n8,44,9");
    SetTable("MPassiveSkills", "id,passiveGroupId\n1,7\n2,8");
    SetTable("MEquipments", "id,passiveAbilityGroupIdList\n1,\"7, 8,7\"\n2,");
    EXPECT_EQ(MPassiveSkill::Get(1)->GetValue(PASSIVE_TYPE::stun), 5.5f);
    EXPECT_TRUE(MPassiveSkill::Get(1)->HasUniqueAbility());
    EXPECT_FALSE(MPassiveSkill::Get(2)->HasUniqueAbility());
    EXPECT_EQ(MEquipment::Get(1)->GetValue(PASSIVE_TYPE::stun), 11);
    EXPECT_EQ(MEquipment::Get(1)->skData->passiveSkill->GetValue(PASSIVE_TYPE::rushstrike), 2);
    EXPECT_EQ(MEquipment::Get(2)->GetValue(PASSIVE_TYPE::stun), 0);
    EXPECT_FALSE(MEquipment::Get(2)->skData);
}

TEST_F(MasterTables, EachRankHasItsMaterials) {
    const auto idOf = [](const std::shared_ptr<MItem>& item) { return item ? item->itemId.value() : 0; };
    // Each row lists the ids in the order of the calls below: card upgrade, card reborn, piece
    // upgrade, piece rank-up, monster rebirth. Upgrade materials change with each rank from 3 to
    // 6, while the others change just between 4 and 5. A rank of 0 or 7 has no material, which
    // idOf turns into 0.
    const std::map<int, std::vector<int>> cases = {{0, {0, 0, 0, 0, 0}},
                                                   {3, {50001, 50013, 50005, 50011, 50009}},
                                                   {4, {50002, 50013, 50006, 50011, 50009}},
                                                   {5, {50003, 50014, 50007, 50012, 50010}},
                                                   {6, {50004, 50014, 50008, 50012, 50010}},
                                                   {7, {0, 0, 0, 0, 0}}};
    for (const auto& [rank, materials] : cases) {
        MCard card;
        MEquipment piece;
        MMonster monster;
        card.rank = piece.rank = monster.rank = rank;
        EXPECT_EQ((std::vector{idOf(card.GetUpgradeItem()), idOf(card.GetRebornItem()), idOf(piece.GetUpgradeItem()),
                               idOf(piece.GetRankupItem()), idOf(monster.GetRebirthItem())}),
                  materials);
    }
}

// An entry that is not a number, like x, is drawn as 0, and so is an empty list. Zero still does
// not count as a target. With at most three outcomes, 200 draws make it practically certain that
// each one turns up.
TEST(Evolution, DrawsEveryTargetAndNoOther) {
    const std::pair<const char*, std::set<int>> cases[] = {{"", {0}}, {"0", {0}}, {"12, 13,x", {0, 12, 13}}};
    for (const auto& [targets, expected] : cases) {
        MCard card;
        card.rebornToId = targets;
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(card.GetEvoToId());
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(card.IsMyRebornTarget(12), expected.contains(12));
        EXPECT_FALSE(card.IsMyRebornTarget(0));
    }
}

// A list keeps its order and its duplicates: "3,10-12, 20,3" becomes 3, 10, 11, 12, 20, 3. A
// reversed range, a leading minus, a double range and a word add no id.
TEST(Items, AllowListsHoldIdsAndRanges) {
    using Allowed = std::vector<int>;
    const std::pair<const char*, MItem::AllowList> cases[] = {
        {"", Allowed()}, {"All", Allowed()}, {"3,10-12, 20,3", Allowed{3, 10, 11, 12, 20, 3}}, {"5-3,-4,1-2-3,x", {}}};
    for (const auto& [text, ids] : cases) EXPECT_EQ(MItem::CheckAllowCore(text), ids) << text;
}

TEST_F(MasterTables, PotionsHealAShareOrARolledAmount) {
    // Each roll gives its lowest value, which makes the rolled amounts exact.
    GameRandom().Rig([](double low, double) { return low; });
    // A rule ending in an exclamation mark is a percentage of the maximum, rounded down: 25
    // percent of 999 is 249. At 100 percent of 2,100,000,000 the product would not fit an int, so
    // the share must be computed in a wider type. A plain 105 is a rolled amount, and an
    // unreadable or empty rule heals 0.
    const std::tuple<const char*, int, int> cases[] = {{"25!", 999, 249},
                                                       {"100!", 2'100'000'000, 2'100'000'000},
                                                       {"105", 999, 105 - 10 + 3},
                                                       {"x", 999, 0},
                                                       {"", 999, 0}};
    for (const auto& [rule, maximum, healed] : cases) {
        MItem potion;
        potion.healHp = rule;
        EXPECT_EQ(potion.GetHealHpAmount(maximum, 39), healed) << rule;
    }
}

// Shares one set of monsters, items and drop rules. The drop rows differ by tag, monster list,
// minimum level and boss flag, so each test can tell which condition let a row through.
class Drops : public DatabaseTest {
protected:
    Drops() {
        SetTable("MMonsters", "id,rank,tag\n1,1,animal\n2,6,ghost\n3,3,");
        SetTable("MCards", "id,monsterId\n50,1");
        SetTable("MItems", "id,itemId,type,charId\n1,1,POTION,\n2,10001,EGG,1\n3,3,POTION,");
        SetTable("MEquipments", "id,equipmentId,type,rank\n1,1,HAT,1\n2,2,HAT,3\n3,3,WEAPON,2\n4,4,WEAPON,5");
        SetTable("MBaseDrops", "id,rate\nCOIN,100\nEGG,10\nCARD,10");
        SetTable("MDrops", R"(rate,dropType,dropId,dropTag,dropByMonId,minDropLevel,bossOnly
90,EQUIPMENT,1,ALL,,,
20,EQUIPMENT,2,"devil,animal",,,
30,EQUIPMENT,3,none,"7,1",,
40,EQUIPMENT,4,animal,,,1
50,ITEM,1,all,,10,
60,ITEM,3,ghost,,,)");
    }
    // The flag is static and would leak into later tests if a failing one left it set.
    ~Drops() override { UI_BossMenu::IsBattlingBoss = false; }

    /// Every pass test draws `draw`; a whole-number draw gives its highest.
    static ItemParameterMsg Kill(int monster, int level, bool isBoss, double draw) {
        // A pass test is recognised by its upper bound of 1001; another bound yields high - 1.
        GameRandom().Rig([draw](double, double high) { return high == 1001 ? draw : high - 1; });
        return MMonster::Get(monster)->GetDropItem(level, isBoss);
    }
};

// A draw of 0 passes each pass test, so what is left out was excluded by a rule. At level 9,
// pieces 1, 2 and 3 apply, and the two of highest rank stay, 2 and then 3. Piece 3 applies through
// its monster list although its tag is none. Item 1 needs level 10 and piece 4 a boss, so both
// show up in the second kill.
TEST_F(Drops, TheLuckiestKillGivesWhatAppliesWithTheTwoBestPieces) {
    const ItemParameterMsg plain = Kill(1, 9, false, 0);
    EXPECT_EQ(plain.card->id, 50);
    EXPECT_THAT(Ids(plain.equipmentList), ElementsAre(2, 3));
    EXPECT_THAT(Ids(plain.itemList), ElementsAre(2));
    EXPECT_EQ(plain.coin, 45 + 9);

    const ItemParameterMsg boss = Kill(1, 10, true, 0);
    EXPECT_THAT(Ids(boss.equipmentList), ElementsAre(4, 2));
    EXPECT_THAT(Ids(boss.itemList), ElementsAre(2, 1));
    EXPECT_EQ(Kill(3, 10, false, 0).coin, 50 + 13);
}

TEST_F(Drops, LevelRankAndBossesRaiseTheOdds) {
    const struct {
        int monster, level;
        bool isBoss;
        // The highest draw that still passes for coins, whose base rate is 100. The loop tries
        // 0.01 below and above it: for monster 2 at level 100, a draw of 100.39 gives coins and
        // 100.41 gives none.
        double highestPass;
    } cases[] = {{2, 100, false, 100.4}, {2, 100, true, 1.54 * 100.4}, {1, 1000, false, 120}, {1, 1000, true, 300}};
    for (const auto& c : cases) {
        EXPECT_GT(Kill(c.monster, c.level, c.isBoss, c.highestPass - 0.01).coin, 0) << c.highestPass;
        EXPECT_EQ(Kill(c.monster, c.level, c.isBoss, c.highestPass + 0.01).coin, 0) << c.highestPass;
    }
}

// Hats 1 and 2 both apply to monster 1, and the one with the higher rate is worn, 90 against 20.
// While the flag is set, there is neither a hat nor a coin, even at the luckiest draw.
TEST_F(Drops, TheCommonestHatIsWornAndTheDailyBossHasNothing) {
    UI_BossMenu::IsBattlingBoss = true;
    EXPECT_FALSE(MMonster::Get(1)->GetDropHat());
    EXPECT_EQ(Kill(1, 10, true, 0).coin, 0);
    UI_BossMenu::IsBattlingBoss = false;
    EXPECT_EQ(MMonster::Get(1)->GetDropHat()->id, 1);
}

class Quests : public DatabaseTest {
protected:
    Quests() {
        SetTable("MMonsters", "id,element\n1,NOELEMENT\n2,FIRE\n3,WATER\n4,WIND");
        // Spawns 1 and 2 differ in the count of monster 2: with 0 it does not appear. Spawn 3 goes
        // on to spawn 4 past level 30, which is how monster 3 comes into dungeon 64.
        SetTable("MSpawns",
                 "id,nextId,maxLv,spawn100,spawn100Count,spawn109,spawn109Count\n"
                 "1,,,1,5,2,0\n2,,,1,5,2,1\n3,4,30,1,5,,\n4,,60,3,5,,\n5,,,4,5,,");
        SetTable("MStages",
                 "id,mapType,stageLv,spawnId,spawnIdSub1,bossRate,rootMap\n"
                 "3,FIELD,40,1,2,5,\n1,FIELD,1,1,,,\n2,FIELD,10,1,,,\n64,DUNGEON,20,3,,,2\n52,FIELD,1,5,,,\n1001,TOWN,"
                 "1,5,,,");
        SetTable("TPlayerCharacters", "baseMonsterId,level,isEquip\n1,5,1");
    }

    // A zero, NONE or false leaves that condition open.
    static MMission KillQuest(int level, ELEMENT_TYPE element, int monster, bool bossOnly) {
        MMission quest;
        quest.type = static_cast<int>(MISSION_TYPE::KILL_MONSTER);
        quest.condition1 = level;
        quest.condition2 = static_cast<int>(element);
        quest.condition3 = monster;
        quest.condition4 = bossOnly;
        return quest;
    }
};

// Map 1 has a row with an empty rootMap, while 404 has no row at all; both are their own root.
TEST_F(Quests, MapsWithoutARowAreOfNoTypeAndTheirOwnRoot) {
    EXPECT_EQ(ExClass::GetRootMap(MAPENUM{64}), MAPENUM{2});
    for (const MAPENUM map : {MAPENUM{1}, MAPENUM{404}}) {
        EXPECT_EQ(ExClass::GetRootMap(map), map);
        EXPECT_FALSE(ExClass::IsInTownOrInnerTown(map));
    }
}

TEST_F(Quests, TheWarpGoesToTheEasiestMapWhereTheKillCounts) {
    using enum ELEMENT_TYPE;
    // The expected map and the levels to add to it, with map 0 for no target. A level 45 kill
    // leads to dungeon 64, whose stage level is 20, plus 25. Monster 2 is the one of FIRE, and
    // just map 3 has a spawn where its count is not 0. Monster 4 lives on maps 52 and 1001 alone,
    // and neither is offered.
    struct {
        MMission quest;
        int map, plusLevel;
    } cases[] = {
        {KillQuest(2, NONE, 0, false), 2, 0},   {KillQuest(1, NONE, 0, true), 3, 0},
        {KillQuest(0, FIRE, 0, false), 3, 0},   {KillQuest(45, NONE, 0, false), 64, 25},
        {KillQuest(0, NONE, 3, false), 64, 10}, {KillQuest(31, NONE, 3, false), 0, 0},
        {KillQuest(0, NONE, 4, false), 0, 0},
    };
    for (auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.quest.WarpTarget().value_or(MAPENUM{})), c.map) << c.quest.targetString();
        EXPECT_EQ(c.quest.warpTargetPlusLevel, c.plusLevel) << c.quest.targetString();
    }

    // Without conditions the player's own level decides. At level 5, map 1 of level 1 is passed
    // over for map 2 of level 10; at level 11, map 2 is too low as well and map 3 is chosen.
    MMission anyKill = KillQuest(0, NONE, 0, false);
    EXPECT_EQ(anyKill.WarpTarget(), MAPENUM{2});
    SetTable("TPlayerCharacters", "baseMonsterId,level,isEquip\n1,11,1");
    EXPECT_EQ(anyKill.WarpTarget(), MAPENUM{3});
}

TEST_F(Quests, AKillMustMeetEveryCondition) {
    const MMission fireBoss = KillQuest(30, ELEMENT_TYPE::FIRE, 0, true);
    // The first kill meets the level, element and boss conditions exactly; each of the others
    // misses one of them.
    const std::pair<KillMonsterData, bool> cases[] = {
        {{2, 30, true}, true}, {{2, 29, true}, false}, {{3, 30, true}, false}, {{2, 30, false}, false}};
    for (const auto& [kill, counts] : cases) EXPECT_EQ(fireBoss.ValidateKillMonster(kill), counts);
    for (const int monster : {2, 3}) {
        EXPECT_EQ(KillQuest(0, ELEMENT_TYPE::NONE, 3, false).ValidateKillMonster({monster, 1, false}), monster == 3);
    }
}

}  // namespace
}  // namespace gf
