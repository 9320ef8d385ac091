/*
 * Sets a hero, and in some tests a pet, against monsters at chosen places and measures what blows,
 * passives and statuses do to them. Some tests tap and walk as a player would, while others call
 * the attack manager directly to get one blow at a known moment. HitFirst gives the loss of each
 * monster from such a blow, and several tests take its first result as the unit for their later
 * figures. Expected losses are often compared exactly, so a stray extra blow or a different roll
 * fails them.
 */
#include "combat/DamageResult.h"
#include "combat/attack/MonsterAttackManager.h"
#include "combat/attack/PlayerAttackManager.h"
#include "combat/attack/SubPlayerAttackManager.h"
#include "core/loop/CorutineManager.h"
#include "data/player/DbHelperPlayer.h"
#include "field/actor/SubPlayer.h"
#include "field/movement/MovementController.h"
#include "rules/GameParameterHelper.h"
#include "support/FightTest.h"

namespace gf {
namespace {

using testing::ElementsAre;

constexpr int kSecondCharacter = 2;

/// Runs an action once, from within the frame dispatcher's pass, as a swing in play does.
struct InThePass : Updated<> {
    std::function<void()> action;
    void UpdateMe() override {
        // The member is emptied before the call, so the action can't run a second time on a later
        // frame.
        if (action) std::exchange(action, nullptr)();
    }
};

class AttackTest : public FightTest {
protected:
    /// What each monster loses to one main hit on the first.
    std::vector<float> HitFirst(const std::vector<Ref<Monster>>& monsters) {
        // Health is noted afresh on every call, so losses from earlier hits or from a test's own
        // changes don't count.
        for (const Ref<Monster>& monster : monsters) before_[monster->instId()] = monster->charparam()->hp;
        PlayerAttackManager& attack = *Hero().playerAtkManager();
        attack.SetTargetCore(monsters[0]);
        attack.GlobalDoDamage(monsters[0], PlayerAttackManager::kMainHit);
        // The hero now has a target, but just one hit is to be measured, so it is stopped before
        // the wait.
        Hero().movementController()->StopPlayer();
        // Gives effects that follow the hit time to land before health is read again.
        Wait(1.1f);
        std::vector<float> losses;
        for (const Ref<Monster>& monster : monsters)
            losses.push_back(before_[monster->instId()] - monster->charparam()->hp);
        return losses;
    }

private:
    std::map<int, float> before_;
};

TEST_F(AttackTest, ATappedMonsterIsMarkedWalkedToAndHitUntilTheGroundIsTapped) {
    ReachLobby();
    Owned().EquipPet(kSecondCharacter);
    const Ref<Monster> dummy = EnterDummies({{15, 22}})[0];
    const Ref<SubPlayer> pet = Object::FindComponent<SubPlayer>();

    Tap(dummy);
    // Both must be engaged before the walk away, or the pet's release at the end would prove
    // nothing.
    PlayUntil([&] { return Lost(dummy) > 0 && pet->playerAtkManager()->inAttackRange; }, 8);
    EXPECT_TRUE(dummy->pointer->IsActive());
    EXPECT_LE(Distance(Hero().object().position(), dummy->object().position()), 2.2f);

    WalkTo({15, 15});
    // A blow already under way may still land in this second. The loss is read after it and must
    // then stay the same for three more.
    Wait(1);
    const float lost = Lost(dummy);
    Wait(3);
    EXPECT_EQ(Lost(dummy), lost);
    EXPECT_FALSE(dummy->pointer->IsActive());
    EXPECT_FALSE(pet->playerAtkManager()->targettingGameObject);
}

TEST_F(AttackTest, ATargetThatVanishesFreesTheCharacterAndItsPet) {
    ReachLobby();
    Owned().EquipPet(kSecondCharacter);
    const Ref<Monster> dummy = EnterDummies({{16, 15}})[0];
    const Ref<AttackBase> pets = Object::FindComponent<SubPlayerAttackManager>();
    Tap(dummy);
    PlayUntil([&] { return Lost(dummy) > 0 && pets->inAttackRange; }, 8);
    // The monster is removed outright, with no killing blow, so the attackers have to let go
    // without a death to tell them.
    dummy->object().Destroy();
    Wait(0.5f);
    EXPECT_FALSE(Hero().playerAtkManager()->inAttackRange);
    EXPECT_FALSE(pets->inAttackRange);
}

TEST_F(AttackTest, TheIntervalSetsThePaceAndIntervalsShorterThanASwingAreMadeUpFor) {
    const Ref<Monster> dummy = EnterDummies({{16, 15}})[0];
    const float blow = HitFirst({dummy})[0];
    // Counts blows by dividing the loss by that of a single one. The first second is left out, as
    // the hero may still be getting into its stride.
    const auto blowsInTenSeconds = [&](float interval) {
        Hero().playerAtkManager()->attackSpeed = interval;
        Hero().playerAtkManager()->SetTargetCore(dummy);
        Wait(1);
        const float before = Lost(dummy);
        Wait(10);
        return (Lost(dummy) - before) / blow;
    };
    EXPECT_NEAR(blowsInTenSeconds(1), 9, 1);
    // The figure is 3 * 10 / 0.15 = 200, so 180 to 220 blows pass. One blow for every 0.04 would
    // make 250.
    EXPECT_NEAR(blowsInTenSeconds(0.04f), 3 * 10 / 0.15f, 20);
    // The slow stays on for the count, which drops from about 9 blows to between 4 and 6.
    Hero().AddStatus(ACTOR_STATUS::SLOW);
    EXPECT_NEAR(blowsInTenSeconds(1), 5, 1);
    // A stun of 20 outlasts the 11 seconds that the count takes.
    Hero().AddStatus(ACTOR_STATUS::STUN, 20);
    EXPECT_EQ(blowsInTenSeconds(1), 0);
}

TEST_F(AttackTest, PassivesMultiplyAndSpreadAHitButNeverChain) {
    // The target, three beside it, one within the area burst, and one that only a black hole reaches.
    const auto monsters = EnterDummies({{16, 15}, {14, 15}, {15, 16}, {15, 14}, {15, 21}, {15, 6}});
    const float blow = HitFirst(monsters)[0];
    // The losses below are worked out from this blow. Had it missed, the figures would all be zero
    // and compare nothing.
    ASSERT_GT(blow, 50);
    // Sets the passive back to 0 afterwards, so it doesn't leak into the next check. Those given
    // outside this helper stay on.
    const auto with = [&](PASSIVE_TYPE passive, float value) {
        GivePassive(passive, value);
        const std::vector<float> losses = HitFirst(monsters);
        GivePassive(passive, 0);
        return losses;
    };

    // Stays on to the end of the test, which is why the target loses 2 * blow in the later checks.
    GivePassive(PASSIVE_TYPE::doubleAttackPercent, 100);
    // The quadruple hit replaces the double one and doesn't multiply it: 4 * blow, not 8.
    EXPECT_THAT(with(PASSIVE_TYPE::quadAttackPercent, 100), ElementsAre(4 * blow, 0, 0, 0, 0, 0));
    EXPECT_THAT(with(PASSIVE_TYPE::tripleAttackPercent, 49), ElementsAre(2 * blow, 0, 0, 0, 0, 0));

    // Makes this monster the weakest of those beside the target. The value 2.9 gives two extra
    // hits, which go to it and to the second monster, passing over the third.
    monsters[3]->charparam()->hp -= 10;
    // The extra hits take half of a plain blow, rounded down, and are not doubled.
    const float half = std::trunc(blow / 2);
    EXPECT_THAT(with(PASSIVE_TYPE::multiplePhysicleAttack, 2.9f), ElementsAre(2 * blow, half, 0, half, 0, 0));

    GivePassive(PASSIVE_TYPE::aoePhysicleDamagePercent, 100);
    EXPECT_THAT(HitFirst(monsters), ElementsAre(2 * blow, blow, blow, blow, blow, 0));
    // It stood at y 21, so the burst has pushed it two away.
    EXPECT_EQ(monsters[4]->object().position().y, 23);
    EXPECT_THAT(with(PASSIVE_TYPE::blackHolePercent, 100), ElementsAre(2 * blow, blow, blow, blow, blow, blow));
    EXPECT_LT(Distance(monsters[5]->object().position(), Hero().object().position()), 1.5f);
}

// The rules' figures are checked with the hero's own gear and passives; its attack manager adds nothing to them.
TEST_F(AttackTest, AMainHitTakesFromItsTargetWhatTheRulesDeal) {
    const Ref<Monster> dummy = EnterDummies({{16, 15}})[0];
    const float lost = HitFirst({dummy})[0];
    const DamageResult dealt =
        GameParameterHelper::CalDamage(Hero(), *dummy, ATTACK_TYPE::NORMAL, Hero().bonuses(), {}, true);
    // The rules are asked a second time here, so the figures can agree only if both come out as
    // the same kind of hit.
    ASSERT_EQ(dealt.type, CAL_DAMAGE_RESULT_TYPE::NORMAL);
    EXPECT_EQ(lost, dealt.power());
}

TEST_F(AttackTest, DrainsGiveBackAShareOfTheHit) {
    const auto monsters = EnterDummies({{16, 15}});
    CharacterParameter& hero = *Hero().charparam();
    hero.sp = 0;
    GivePassive(PASSIVE_TYPE::spDrain, 300);
    GivePassive(PASSIVE_TYPE::hpDrain, 100);
    // Health starts low to leave room for what the drain gives back.
    hero.hp = 100;
    const float blow = HitFirst(monsters)[0];
    // A blow of 95 would give back 9 + 1 health, making 110, and 3 * (0 + 1) = 3 sp.
    EXPECT_EQ(hero.hp, 100 + std::trunc(blow / 10) + 1);
    EXPECT_EQ(hero.sp, 3 * (std::trunc(blow / 100) + 1));
}

TEST_F(AttackTest, StatusesAreResistedByStatsAndStunsByBosses) {
    const auto monsters = EnterDummies({{16, 15}, {14, 15}, {15, 16}, {15, 14}});
    monsters[1]->charparam()->Agi = 4000;  // Takes 20 off at the middle roll.
    monsters[2]->charparam()->isBoss = true;
    AttackBase& attack = *Hero().playerAtkManager();
    attack.slowPercent = attack.stunPercent = 65;
    // One row for each monster in order: a plain one, the one with high Agi, the boss, and one
    // that is missed. With 20 off, a chance of 65 falls to 45 and the slow fails, while the stun
    // still takes.
    const struct {
        DamageResult::Kind hit;
        bool slowed, stunned;
    } cases[] = {{DamageResult::Kind::NORMAL, true, true},
                 {DamageResult::Kind::NORMAL, false, true},
                 {DamageResult::Kind::CRI, true, false},
                 {DamageResult::Kind::MISS, false, false}};
    for (size_t i = 0; i < monsters.size(); ++i) {
        attack.CallDebuffStatus({cases[i].hit, 10}, monsters[i]);
        EXPECT_EQ(monsters[i]->isActorStatus(ACTOR_STATUS::SLOW), cases[i].slowed) << i;
        EXPECT_EQ(monsters[i]->isActorStatus(ACTOR_STATUS::STUN), cases[i].stunned) << i;
    }
}

TEST_F(AttackTest, AShadowCloneFightsButMakesNoClonesOfItsOwn) {
    ReachLobby();
    Owned().EquipPet(kSecondCharacter);
    const Ref<Monster> dummy = EnterDummies({{16, 15}})[0];
    // Makes a clone certain wherever one is allowed, then returns all the pets present, clones
    // included.
    const auto strike = [&](Ref<SubPlayer> pet) {
        pet->playerAtkManager()->shadowPercent = 100;
        pet->playerAtkManager()->GlobalDoDamage(dummy, true);
        Wait(0.2f);
        return Object::FindComponents<SubPlayer>();
    };
    const auto pets = strike(Object::FindComponent<SubPlayer>());
    ASSERT_EQ(pets.size(), 2);
    // The clone strikes with the same full chance, yet the count stays at two.
    EXPECT_EQ(strike(pets[1]).size(), 2);
    Tap(dummy);
    PlayUntil([&] { return pets[1]->playerAtkManager()->inAttackRange; }, 5);
}

TEST_F(AttackTest, AShadowCloneMadeDuringTheFramesPassIsSteppedSafely) {
    ReachLobby();
    Owned().EquipPet(kSecondCharacter);
    const Ref<Monster> dummy = EnterDummies({{16, 15}})[0];
    const Ref<SubPlayer> pet = Object::FindComponent<SubPlayer>();
    pet->playerAtkManager()->shadowPercent = 100;
    // The clone joins the pass that made it, and so takes its first step before its start.
    Object::Create("striker")->Add<InThePass>()->action = [&] { pet->playerAtkManager()->GlobalDoDamage(dummy, true); };
    Wait(0.2f);
    EXPECT_EQ(Object::FindComponents<SubPlayer>().size(), 2);
}

TEST_F(AttackTest, TheAuraHurtsAndPushesWhatIsWithinItsReach) {
    const auto monsters = EnterDummies({{15, 19}, {15, 10}});
    GivePassive(PASSIVE_TYPE::damageEverySecons, 150.9f);
    Wait(4);
    // The fraction of 150.9 is dropped, and exactly 150 means that a single pulse landed in the
    // four seconds.
    EXPECT_EQ(Lost(monsters[0]), 150);
    EXPECT_EQ(monsters[0]->object().position().y, 20);
    EXPECT_EQ(Lost(monsters[1]), 0);
}

TEST_F(AttackTest, AReflectedBlowCostsTheMonsterTenTimesAndMore) {
    const Ref<Monster> monster = EnterRing({{16, 15}}, kAngryMeringue)[0];
    // The inner assignment sets the current health and passes the same value on as the maximum, so
    // the monster starts full.
    monster->charparam()->SetMaxHp(monster->charparam()->hp = kDummyHp);
    monster->charparam()->Dex = 1000;
    monster->charparam()->Str = 50;
    const float before = Hero().charparam()->CurrentHp();
    GivePassive(PASSIVE_TYPE::reflectDamagePercent, 100);
    PlayUntil([&] { return Lost(monster) > 0; }, 5);
    // The hero is never told to attack, so the loss is the reflection: a blow of 20 would cost the
    // monster 220.
    EXPECT_EQ(Lost(monster), 11 * (before - Hero().charparam()->hp));
}

}  // namespace
}  // namespace gf
