/*
 * Checks monsters from their generated stats to the groups that maps bring. The behaviour tests
 * set monsters at known distances from the main character, who stands at (15, 15), let game time
 * run and look at gaps and at the shared count of attackers, Player::GettingAtkCount. The map
 * tests change stage, spawn or progress data first and enter the map afterwards, because the
 * spawner works from that data.
 */
#include "combat/attack/MonsterAttackManager.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterMovementController.h"
#include "combat/monster/MonsterVisionManager.h"
#include "core/Define.h"
#include "data/master/MMonster.h"
#include "data/master/MSpawn.h"
#include "data/master/MStage.h"
#include "data/player/DbHelperPlayer2.h"
#include "data/save/PlayingDataSave.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/base/Random.h"
#include "features/boss/UI_BossMenu.h"
#include "rules/GameParameterHelper.h"
#include "support/DatabaseTest.h"
#include "support/FightTest.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr auto kTower = static_cast<MAPENUM>(62);

class MonsterTest : public FightTest {
protected:
    static float Gap(Ref<Monster> monster) {
        return Distance(monster->object().position(), Hero().object().position());
    }
    // Goes through MinusHp, so the monster takes it as a hit and may fight back. Tests that just
    // need a certain HP write the field directly instead.
    static void Hurt(Ref<Monster> monster, float hp) { GameParameterHelper::Instance()->MinusHp(monster, hp); }
    /// So that it outlasts whatever it is set against.
    static void Toughen() { Hero().charparam()->hpPlus = Hero().charparam()->hp = 2e9f; }
};

using MonsterStatsTest = DatabaseTest;

TEST_F(MonsterStatsTest, StatsFollowTypeAndLevelAndNeverOverflow) {
    MMonster species;
    species.Str = 4, species.Agi = 2, species.Dex = 3, species.Int = 1, species.Vit = 5, species.Luk = 6;
    species.sp = 7, species.maxHp = 20, species.rank = 2;
    // Growth is linear in the level: Str 350 at level 10 becomes 1,050,000 at level 30,000, and
    // Dex shows 168 because 168.5 is cut. Level 0 counts as 1, INT triples the SP from 70 to 210,
    // and HP stops at MAX_HPSP.
    const struct {
        CHARACTER_TYPE type;
        int level;
        MAPENUM map;
        /// Str, Agi, Dex, Int, Vit, Luk, SP, HP, level.
        std::vector<int> stats;
    } cases[] = {
        {CHARACTER_TYPE::STR, 10, MAPENUM::PUD_FLD_001, {350, 99, 168, 49, 275, 297, 70, 1300, 10}},
        {CHARACTER_TYPE::AGI, 10, MAPENUM::PUD_FLD_001, {208, 110, 265, 49, 247, 297, 70, 1300, 10}},
        {CHARACTER_TYPE::INT, 10, MAPENUM::PUD_FLD_001, {198, 99, 185, 95, 247, 297, 210, 1300, 10}},
        {CHARACTER_TYPE::STR, 0, MAPENUM::PUD_FLD_001, {35, 11, 18, 5, 27, 33, 7, 103, 1}},
        {CHARACTER_TYPE::STR, 10, MAPENUM::TRN_052, {1, 1, 15, 49, 1, 297, 70, 30, 1}},
        {CHARACTER_TYPE::STR,
         30'000,
         MAPENUM::PUD_FLD_001,
         {1'050'000, 297'000, 505'500, 148'500, 825'000, 891'000, 210'000, Define::MAX_HPSP, 30'000}},
    };
    // The table holds exact numbers, so the random part of the stats is pinned to its low end.
    GameRandom().Rig([](double low, double) { return low; });
    for (const auto& c : cases) {
        species.type = static_cast<int>(c.type);
        CharacterParameter& s = *Object::Create("monster")->Add<CharacterParameter>();
        MonsterGenerateManager::initCharParameter(species, s, c.level, c.map, false);
        EXPECT_EQ(std::vector<int>({s.Str, s.Agi, s.Dex, s.Int, s.Vit, s.Luk, ToInt(s.sp), ToInt(s.hp), s.lv}),
                  c.stats);
    }
    GameRandom().Rig({});
}

TEST_F(MonsterTest, AnAggressiveOneChasesWithinSixCellsAndAMenuStopsIt) {
    const auto monsters = EnterRing({{15, 21}, {15, 8}}, kAngryMeringue);
    Toughen();
    PlayUntil([] { return Player::GettingAtkCount == 1; }, 8);
    EXPECT_LE(Gap(monsters[0]), 2.2f);
    // The monsters start 6 and 7 units away. An exact 7 means that the second one has not moved at
    // all.
    EXPECT_EQ(Gap(monsters[1]), 7);
    EXPECT_GT(monsters[0]->monAtkManager()->slowPercent, 0);

    const Ref<Object> menu = Object::Create("menu", UIManager::Instance()->uiRoot);
    PlayUntil([] { return UIManager::Instance()->IsOnGui(); }, 1);
    // Five units is well within chasing distance, so just the open menu can hold it back during
    // the next three seconds.
    monsters[1]->movementController()->Teleport(15, 10);
    Wait(3);
    menu->Destroy();
    Wait(0.9f);
    // Even 0.9 seconds after the menu has gone it still stands where it was put; the chase sets in
    // after that.
    EXPECT_EQ(Gap(monsters[1]), 5);
    PlayUntil([] { return Player::GettingAtkCount == 2; }, 8);

    // They let go of a main character that is swapped away.
    Hero().object().Destroy();
    Wait(0.2f);
    // The count is static and outlives the character, so the attackers themselves have to take
    // their share back.
    EXPECT_EQ(Player::GettingAtkCount, 0);
    EXPECT_FALSE(monsters[0]->monAtkManager()->inAttackRange);
}

TEST_F(MonsterTest, APassiveOneFightsOnlyOnceHitAndFleesWhenBadlyHurt) {
    const Ref<Monster> monster = EnterRing({{15, 19}})[0];
    Wait(4);
    EXPECT_EQ(Gap(monster), 4);
    Hurt(monster, 1);
    PlayUntil([] { return Lost(Hero()) > 0; }, 8);

    GameRandom().Rig([](double low, double high) { return low + (high - low) * 0.3; });
    // Fleeing starts between the two values tried here: at 41% of its HP the monster stays close,
    // at 39% it runs.
    monster->charparam()->hp = monster->charparam()->maxHp() * 0.41f;
    Wait(3);
    EXPECT_LE(Gap(monster), 2.2f);
    monster->charparam()->hp = monster->charparam()->maxHp() * 0.39f;
    Wait(2);
    EXPECT_GT(Gap(monster), 6);
    EXPECT_EQ(Player::GettingAtkCount, 0);
}

TEST_F(MonsterTest, ABossIsStrongerByItsLevelAndCallsServantsThatGoWithIt) {
    const Ref<Monster> boss = EnterRing({{15, 19}}, kAngryMeringue)[0];
    Toughen();
    CharacterParameter& stats = *boss->charparam();
    stats.lv = 150, stats.Str = 100, stats.exp = 7;
    stats.SetMaxHp(1000);
    MonsterGenerateManager::ConvertMonToBoss(*boss, false);
    // At level 150 the boss gets 3 times the Str, 20 times the HP and 10 times the experience.
    EXPECT_EQ(stats.Str, 300);
    EXPECT_EQ(stats.hp, 20'000);
    EXPECT_EQ(stats.exp, 70);

    // Eleven are the boss and ten servants, whose level is about a third of the boss's 150.
    Play("expect monsters == 11 3\nwait 1\nshot boss.png");
    EXPECT_TRUE(Monsters().back()->charparam()->noDropNoExp);
    EXPECT_NEAR(Monsters().back()->charparam()->lv, 51, 1);
    // Monsters() is asked anew in each round, so the removal must take effect at once or the same
    // servant would be hit again. Servants stand behind the boss in the list, which keeps back()
    // off the boss.
    for (int i = 0; i < 9; ++i) Monsters().back()->object().DestroyNow();
    // One servant is left beside the boss, and while it lives no new ones are called. Once it is
    // gone, ten more come within a second.
    Play("wait 16\nexpect monsters == 2");
    Monsters().back()->object().DestroyNow();
    Play("expect monsters == 11 1");
    boss->object().Destroy();
    Play("expect monsters == 0 0.2");
}

TEST_F(MonsterTest, TheDailyBossStandsAloneWithWhatOthersHaveLeftOfIt) {
    ReachLobby();
    // The record and the battle flag are static and must be set before the map is entered, since
    // the boss is built from them on arrival.
    const auto record = UI_BossMenu::bossData = std::make_shared<MDailyBosses>();
    record->useMonsterId = kAngryMeringue;
    record->baseHp = 1'000'000, record->statusMultiplier = 2, record->currentLv = 3, record->currentDamage = 500'000;
    UI_BossMenu::IsBattlingBoss = true;
    Enter(static_cast<MAPENUM>(300001));
    PlayUntil([] { return Spawner().IsLoadComplete(); });

    ASSERT_EQ(Monsters().size(), 1);
    const CharacterParameter& boss = *Monsters()[0]->charparam();
    EXPECT_TRUE(boss.isBoss);
    EXPECT_EQ(boss.hp, record->GetHP(3) - 500'000);
    // With multiplier 2 and level 3 this is 96 + 1500 + 50 = 1646.
    EXPECT_EQ(boss.Str, 16 * 2 * 3 + 1500 + 50);
    EXPECT_EQ(boss.def, 18);
}

TEST_F(MonsterTest, ADungeonBringsTheGroupOfItsDepthAndTheOptionDoublesIt) {
    ReachLobby();
    MStage& stage = *MStage::Get(MAPENUM::PUD_FLD_001);
    stage.mapType = static_cast<int>(MAP_TYPE::DUNGEON);
    stage.stageLv = 35;
    *MSpawn::Get(101) = {}, *MSpawn::Get(102) = {}, *MSpawn::Get(103) = {};
    // The rows form a chain through nextId. At stage level 35 the search passes 101 (up to 20) and
    // also 102 (up to 35), so reaching maxLv already leads on to the next row. Row 103 has three
    // monsters, doubled to six by MonX2.
    MSpawn::Get(101)->nextId = 102, MSpawn::Get(101)->maxLv = 20;
    MSpawn::Get(102)->nextId = 103, MSpawn::Get(102)->maxLv = 35;
    MSpawn::Get(103)->slots[2] = {kWhiplet, 3};
    Saved().MonX2 = true;
    Enter(MAPENUM::PUD_FLD_001);
    Play("expect monsters == 6 1");
    EXPECT_NEAR(Monsters()[0]->charparam()->lv, 35, 1);
}

TEST_F(MonsterTest, TheTowerBringsTheNextWaveOnceTheBodiesAreGone) {
    ReachLobby();
    const auto climb = DbHelperPlayer2::Instance()->GetTowerTUserMission(1);
    climb->progress = 4;  // The next floor is the first with a boss.
    climb->SaveToPlayerDB2();
    Enter(kTower);
    Toughen();
    // Each wave is of its floor's level or one above, and the last to come is the floor's boss.
    const auto expectFloor = [&](int floor) {
        const MSpawn& wave = *MSpawn::Get(floor);
        EXPECT_THAT(Monsters()[0]->charparam()->lv,
                    testing::AllOf(testing::Ge(wave.maxLv), testing::Le(wave.maxLv + 1)));
        EXPECT_EQ(Monsters().back()->charparam()->MMonster_id, wave.slots.back().monsterId) << "floor " << floor;
    };
    Play("expect monsters == 5 1");
    expectFloor(5);
    for (const Ref<Monster>& monster : Monsters()) {
        EXPECT_EQ(monster->charparam()->isBoss, monster == Monsters().back());
        Hurt(monster, 999'999);
    }
    // The bodies must be gone before the next five arrive, and clearing the floor raises the saved
    // progress from 4 to 5.
    Play("expect monsters == 0 1\nexpect monsters == 5 10");
    expectFloor(6);
    EXPECT_EQ(DbHelperPlayer2::Instance()->GetTowerTUserMission(1)->progress, 5);
}

TEST_F(MonsterTest, ATowerWithoutWavesStaysEmpty) {
    ReachLobby();
    MStage::Get(kTower)->spawnId = 101;
    Enter(kTower);
    // The first wave in the test above came within a second, so three seconds without monsters are
    // not just a late start.
    Play("wait 3\nexpect monsters == 0");
}

}  // namespace
}  // namespace gf
