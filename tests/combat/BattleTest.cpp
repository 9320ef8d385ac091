/*
 * Checks the balance and course of fights on real maps: how hard the first field is, what a kill
 * pays, how auto attack clears a field and what death leads to. The balance tests ask the rules
 * for damage without harming a monster, while the others play on with scripts and wait for a
 * result within a limit. Some switch auto attack on or change the monster limit, which are shared
 * by the whole game and not owned by one test.
 */
#include <fmt/format.h>

#include "combat/DamageResult.h"
#include "combat/attack/PlayerAttackManager.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/Define.h"
#include "data/master/MStage.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Random.h"
#include "rules/GameParameterHelper.h"
#include "rules/PlayingData.h"
#include "rules/boost/Products.h"
#include "support/FightTest.h"

namespace gf {
namespace {

constexpr int kFirstWeaponPrice = 300;

/// A new character on the real maps, with real dice.
using BattleTest = FightTest;

TEST_F(BattleTest, TheFirstFieldsMonstersFallInTwoToFiveHits) {
    Enter(MAPENUM::PUD_FLD_001);
    // Without monsters the loop below would check nothing and pass.
    ASSERT_GE(Monsters().size(), 20);
    for (const Ref<Monster>& monster : Monsters()) {
        int hits = 0;
        // Works on a copy of the health. A miss adds no hit and the loop goes on: 250 health under
        // blows of 90 takes three hits.
        for (float hp = monster->charparam()->hp; hp > 0;) {
            const DamageResult hit = GameParameterHelper::Instance()->CalDamage(Hero(), *monster, ATTACK_TYPE::NORMAL,
                                                                                Hero().bonuses(), {}, false);
            hp -= hit.power();
            hits += hit.power() > 0;
        }
        EXPECT_THAT(hits, testing::AllOf(testing::Ge(2), testing::Le(5))) << monster->charparam()->MMonster_id;
    }
}

TEST_F(BattleTest, ANewCharacterHasAbout580HpAndHitsTheFirstFieldForAbout90) {
    Enter(MAPENUM::PUD_FLD_001);
    // Within a tenth, with what the starting bonuses add.
    EXPECT_NEAR(GameParameterHelper::GetMaxHp(*Hero().charparam(), Hero().bonuses()), 580, 58);
    // The weakest landed blow of each monster, since a critical one counts double.
    for (const Ref<Monster>& monster : Monsters()) {
        // If all ten swings missed, this huge start value would remain and fail the upper bound.
        float weakest = std::numeric_limits<float>::max();
        for (int swing = 0; swing < 10; ++swing) {
            const DamageResult hit = GameParameterHelper::Instance()->CalDamage(Hero(), *monster, ATTACK_TYPE::NORMAL,
                                                                                Hero().bonuses(), {}, false);
            if (hit.power() > 0) weakest = std::min<float>(weakest, hit.power());
        }
        EXPECT_THAT(weakest, testing::AllOf(testing::Ge(80), testing::Le(110))) << monster->charparam()->MMonster_id;
    }
}

TEST_F(BattleTest, AKillTipsTheBodyOverAndPaysExperienceSoonAfter) {
    const Ref<Monster> monster = EnterRing({{15, 20}})[0];
    GameRandom().Rig({});
    Tap(monster);
    PlayUntil([&] { return Lost(monster) > 0; }, 10);
    Play("shot fight.png");
    PlayUntil([&] { return monster->charparam()->IsDead(); }, 30);
    EXPECT_NE(monster->spriteRoot->localRotation().z, 0);
    // Experience must still be 0 shortly after the death and arrive within the following 2
    // seconds.
    Play("wait 0.3\nshot kill.png\nexpect exp == 0\nexpect exp > 0 2");
    EXPECT_FALSE(Hero().playerAtkManager()->targettingGameObject);
    // The reference turns false once the monster's object is gone.
    PlayUntil([&] { return !monster; }, 5);
}

TEST_F(BattleTest, TheFirstFieldPaysLevelsAndAFirstWeapon) {
    Enter(MAPENUM::PUD_FLD_001);
    // Noted before the fighting, so that only coins earned here count towards the price.
    const int coins = Owned().GetWallet()->coin;
    ProductAutoAtk::Instance()->isActive = ProductAutoItem::Instance()->isActive = true;
    Play("wait 20\nshot field_fight.png\nexpect level >= 3 240\nwait 0.7\nshot level_up.png");
    EXPECT_GT(Hero().charparam()->hp, Hero().charparam()->maxHp() * 0.9f);
    PlayUntil([&] { return Owned().GetWallet()->coin >= coins + kFirstWeaponPrice; }, 10 * 60);
}

TEST_F(BattleTest, AutoAttackFindsEveryMonsterOfAFieldWhichThenRefills) {
    Enter(MAPENUM::PUD_FLD_001);
    Hero().charparam()->Str = Hero().charparam()->Dex = Hero().charparam()->Int = 1000;
    // Nobody walks the whole field between two refills, so they are held back.
    const int full = std::exchange(Define::MONSTER_IN_MAP, 0);
    ProductAutoAtk::Instance()->isActive = true;
    Play("expect monsters == 0 300");

    // Attacking has to stop before the refill, or kills would keep the count below the full
    // number.
    ProductAutoAtk::Instance()->isActive = false;
    // The limit is static and would otherwise stay at 0 for whatever runs next in this process.
    Define::MONSTER_IN_MAP = full;
    Play(fmt::format("expect monsters == {} 25", full));
}

TEST_F(BattleTest, ALevelGainedWhileDeadDoesNotRevive) {
    EnterDummies({});
    // The experience is given just before the killing blow, so the level is still to come when the
    // hero dies.
    PlayingData::AddEXP(1e6f, false);
    GameParameterHelper::Instance()->MinusHp(Hero(), 999'999);
    Play("expect level == 2 4\nwait 2\nexpect hp <= 0");
}

TEST_F(BattleTest, AFieldThirtyLevelsUpIsDeadlyAndQuittingDeadReturnsToTown) {
    // The first visit ends with the hero dead on map 11. The second must find it with health again
    // and on another map.
    EarlierVisit([this] {
        Enter(static_cast<MAPENUM>(11));
        ASSERT_GE(MStage::Get(11)->stageLv, 30);
        ProductAutoAtk::Instance()->isActive = true;
        Play("expect hp <= 0 60\nwait 1\nshot death.png\nexpect exp == 0");
        EXPECT_EQ(Player::GettingAtkCount, 0);
    });
    Play("include steps/continue.play\nexpect hp >= 500 10\nexpect map != 11 10");
}

}  // namespace
}  // namespace gf
