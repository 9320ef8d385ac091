/*
 * Lays traps from the object pool near standing dummies or the main character and checks damage,
 * statuses, displacement and lifetime. Expected damage is a number of rolls of the game's own
 * CalDamage, so it follows the characters' stats. One parameterised test covers the traps that
 * strike once; those that heal, pull or work in phases have tests of their own.
 */
#include "combat/DamageResult.h"
#include "combat/drop/DropObject.h"
#include "rules/GameParameterHelper.h"
#include "support/FightTest.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

using enum ACTOR_STATUS;

/// The traps lie at (15, 21), out of the main character's reach.
constexpr Vec3 kSpot{15, 21, 0};

class Traps : public FightTest {
protected:
    static float Roll(Actor& target, ATTACK_TYPE type) {
        return GameParameterHelper::CalDamage(Hero(), target, type, Hero().bonuses(), {}, false).power();
    }
    // The result is in the order of the enum. TrapCase lists its statuses the same way, because
    // the two are compared as vectors.
    static std::vector<ACTOR_STATUS> StatusesOf(const Actor& actor) {
        std::vector<ACTOR_STATUS> statuses = EnumValues<ACTOR_STATUS>();
        std::erase_if(statuses, [&](ACTOR_STATUS status) { return !actor.isActorStatus(status); });
        return statuses;
    }
    static float FromSpot(const Actor& actor) { return Distance(Vec2(actor.object().position()), Vec2(kSpot)); }
};

struct TrapCase {
    PoolEnum kind;
    ATTACK_TYPE type;
    /// Damage rolls dealt to each monster that it reaches.
    float rolls;
    std::vector<ACTOR_STATUS> statuses;
    /// Where the monster that set it off from one unit away ends up.
    int distance;
    bool reachesThreeUnits;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TrapCase. Failures then name the trap.
void PrintTo(const TrapCase& c, std::ostream* out) { *out << EnumName(c.kind); }

class EachTrap : public Traps, public testing::WithParamInterface<TrapCase> {};

TEST_P(EachTrap, StrikesThoseInItsReachOnceAndLeaves) {
    const TrapCase& c = GetParam();
    const auto monsters = EnterDummies({{16, 21}, {12, 21}});
    // Rolled before the trap is laid, while no status can have changed the dummies' stats.
    const float roll = Roll(*monsters[0], c.type), farRoll = Roll(*monsters[1], c.type);
    const Ref<DropObject> trap = DropObject::Lay(c.kind, kSpot);
    Wait(0.3f);
    // Even a monster in reach gets a moment before the trap goes off.
    EXPECT_THAT(StatusesOf(*monsters[0]), testing::IsEmpty());
    Wait(1.4f);
    EXPECT_EQ(StatusesOf(*monsters[0]), c.statuses);
    EXPECT_NEAR(FromSpot(*monsters[0]), c.distance, 0.1f);
    EXPECT_EQ(monsters[1]->isAnyStatus(), c.reachesThreeUnits);
    Wait(3.5f);
    // By now 5.2 seconds have passed, so a second strike would show up as extra damage.
    EXPECT_NEAR(Lost(monsters[0]), roll * c.rolls, 1);
    EXPECT_NEAR(Lost(monsters[1]), c.reachesThreeUnits ? farRoll * c.rolls : 0, 1);
    EXPECT_FALSE(trap->object().IsActive());
}

// The bursttrap, for example, deals 1.6 rolls, stuns, and throws the near dummy from 1 unit to 4,
// while the dummy 3 units away stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Traps, EachTrap,
    testing::Values(TrapCase{PoolEnum::slowtrap, ATTACK_TYPE::NORMAL, 0, {SLOW}, 2, false},
                    TrapCase{PoolEnum::stuntrap, ATTACK_TYPE::NORMAL, 0, {STUN}, 2, false},
                    TrapCase{
                        PoolEnum::statusdowntrap, ATTACK_TYPE::NORMAL, 0, {ATKDOWN, HITDOWN, GUARDBREAK}, 1, false},
                    TrapCase{PoolEnum::bursttrap, ATTACK_TYPE::NORMAL, 1.6f, {STUN}, 4, false},
                    TrapCase{PoolEnum::firepillatrap, ATTACK_TYPE::MAGIC_FIRE, 7, {ATKDOWN}, 2, false},
                    TrapCase{PoolEnum::blizzardtrap, ATTACK_TYPE::MAGIC_WATER, 4, {SLOW}, 2, true},
                    TrapCase{PoolEnum::shockwavetrap, ATTACK_TYPE::MAGIC_WIND, 16, {STUN, GUARDBREAK}, 9, true}));

TEST_F(Traps, TheMainCharacterSetsOffChaosAndHealing) {
    EnterDummies({{15, 24}});
    Hero().charparam()->hp = 1;
    DropObject::Lay(PoolEnum::allhealtrap, Hero().object().position());
    Wait(1.2f);
    EXPECT_GE(Hero().charparam()->hp, 1 + 2 * Hero().MATK());

    // Lies one unit to the left of the character, who is therefore thrown to the right.
    DropObject::Lay(PoolEnum::chaostrap, {14, 15, 0});
    PlayUntil([] { return Hero().object().position().x > 18.9f; }, 1.5);
    EXPECT_THAT(StatusesOf(Hero()), testing::IsSupersetOf({FRENZY, GUARDBREAK}));
}

TEST_F(Traps, TheBlackHoleDrawsInFromAfar) {
    const auto monsters = EnterDummies({{16, 21}, {22, 21}});
    DropObject::Lay(PoolEnum::blackholetrap, kSpot);
    Wait(2);
    // It started 7 units away, further than the dummies of the other tests.
    EXPECT_LT(FromSpot(*monsters[1]), 1.5f);
    EXPECT_NEAR(Lost(monsters[1]), 3 * Roll(*monsters[1], ATTACK_TYPE::NORMAL), 1);
}

TEST_F(Traps, TheVermillionPullsAndBurstsThreeTimes) {
    const Ref<Monster> monster = EnterDummies({{16, 21}})[0];
    const float round = 3 * Roll(*monster, ATTACK_TYPE::NORMAL) + 8 * Roll(*monster, ATTACK_TYPE::MAGIC_WIND);
    const Ref<DropObject> trap = DropObject::Lay(PoolEnum::vermilliontrap, kSpot);
    Wait(8.9f);
    // Three rounds of 3 normal and 8 wind rolls, with a tolerance of 1 for each round.
    EXPECT_NEAR(Lost(monster), 3 * round, 3);
    EXPECT_TRUE(trap->object().IsActive());
    Wait(0.7f);
    EXPECT_FALSE(trap->object().IsActive());

    // Its queued phases outlive the scene.
    DropObject::Lay(PoolEnum::vermilliontrap, monster->object().position());
    Wait(0.5f);
    Enter(MAPENUM::COF_TOWN_1002);
    // Longer than the trap needs for its three rounds, so what is still queued comes due on a map
    // where the trap is gone. Getting through this is the whole check.
    Wait(9);
}

TEST_F(Traps, AnUnfiredTrapExpiresLaterByTheTimeSpentInMenus) {
    EnterYard();
    const Ref<DropObject> trap = DropObject::Lay(PoolEnum::slowtrap, kSpot);
    UIManager::Instance()->AcitveOnGuiSec(5);
    Wait(44);
    // The trap ends between 44 and 46.5 seconds. Without the 5 seconds of menu time that would be
    // roughly 39 to 41.5.
    EXPECT_TRUE(trap->object().IsActive());
    Wait(2.5f);
    EXPECT_FALSE(trap->object().IsActive());
}

}  // namespace
}  // namespace gf
