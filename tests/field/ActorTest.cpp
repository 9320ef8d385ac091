/*
 * Checks how the hero's body reacts in the field: speed and tint under statuses, hit flashes,
 * pulls and knock-backs, interrupted walks, worn equipment and the sway of the head. The fixture's
 * helpers reach into the one hero that EnterYard provides, so each field test enters the yard
 * first. Tests then trigger an effect directly, let time pass and read the tint, speed or cell.
 * The last test needs no field and checks plain numbers for crowds of attackers.
 */
#include "combat/attack/AttackAnimationScript.h"
#include "combat/attack/AttackBase.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/object/Clock.h"
#include "field/actor/JumpingScript.h"
#include "field/actor/Player.h"
#include "field/movement/MovementController.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

constexpr Color kCyan{0, 1, 1, 1};

class ActorTest : public FieldTest {
protected:
    static MovementController& Legs() { return *Hero().movementController(); }
    static SpriteManager& Look() { return *Hero().spriteManager; }
    static Color Tint() { return Look().sprHead->color; }
    // A step covers one frame, so dividing by the frame's length gives cells per second with the
    // statuses applied.
    static float CellsASecond() { return Legs().GetSpeedStepWithStatus(10) / Clock::Delta(); }
    // Both calls happen without a frame between them, so whatever is reset must be reset by the
    // switching itself.
    static void HideAndShow() {
        Hero().object().SetActive(false);
        Hero().object().SetActive(true);
    }
};

TEST_F(ActorTest, StatusesSetSpeedAndTintAndAreNeverExtended) {
    EnterYard();
    EXPECT_FLOAT_EQ(CellsASecond(), 5.5f);
    Hero().AddStatus(ACTOR_STATUS::STUN);
    EXPECT_EQ(CellsASecond(), 0);
    Wait(3);
    EXPECT_EQ(Tint(), kWhite);

    Hero().AddStatus(ACTOR_STATUS::SLOW);
    Wait(5);
    // This second SLOW comes 5 seconds into the first. The first still tints at 19.5 seconds and
    // is gone at 20.5; an extension would have kept it until about 25.
    Hero().AddStatus(ACTOR_STATUS::SLOW);
    Hero().AddStatus(ACTOR_STATUS::STUN);
    EXPECT_EQ(Tint(), kBlack);
    // Half of 5.5: the stun added on top of the slowness changes the tint but does not stop the
    // hero.
    EXPECT_FLOAT_EQ(CellsASecond(), 2.75f);
    EXPECT_EQ(Hero().NewestActivingStatus(), ACTOR_STATUS::SLOW);
    Wait(14.5f);
    EXPECT_EQ(Tint(), kCyan);
    Wait(1);
    EXPECT_FALSE(Hero().isAnyStatus());
    EXPECT_EQ(Tint(), kWhite);

    Hero().AddMiniStun();
    Hero().AddStatus(ACTOR_STATUS::FRENZY);
    EXPECT_FLOAT_EQ(CellsASecond(), 49.28f);
}

TEST_F(ActorTest, BeingHiddenLeavesNoFlashPullOrBubbleStuck) {
    EnterYard();
    Look().GetDamage();
    Hero().emo()->Heart(100);
    Legs().PullToPosition(5, 15, false);
    AttackAnimationScript& swing = *Hero()._attackAni;
    swing.ShowATK(Hero().object().position() + Vec3(1, 0, 0), [] {});
    Wait(0.1f);
    // Held from before the hiding, so the same bubble can be checked afterwards.
    const Ref<Object> bubble = Hero().emo()->object().Find("bubble");
    EXPECT_EQ(Tint(), kRed);
    EXPECT_TRUE(bubble->IsActive() && bubble->Get<SpriteRenderer>()->sprite);
    // Without a running swing, the later check that it has ended would prove nothing.
    ASSERT_TRUE(swing.showAttack());

    HideAndShow();
    EXPECT_EQ(Tint(), kWhite);
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_FALSE(swing.showAttack());
    EXPECT_EQ(swing.object().localPosition(), Vec3(0));
    // A flash cut short must not block the next one, and the walk below shows that the pull no
    // longer holds the hero.
    Look().GetDamage();
    Wait(0.1f);
    EXPECT_EQ(Tint(), kRed);
    WalkTo({16, 16});
    EXPECT_EQ(Legs().curr.posi(), Cell(16, 16));
}

TEST_F(ActorTest, EveryHitFlashesRedForHalfASecond) {
    EnterYard();
    // The second round shows that a finished flash leaves nothing behind that stops another.
    for (int hit = 1; hit <= 2; ++hit) {
        Look().GetDamage();
        Wait(0.1f);
        EXPECT_EQ(Tint(), kRed) << hit;
        Wait(0.45f);
        EXPECT_EQ(Tint(), kWhite) << hit;
    }
}

TEST_F(ActorTest, TheRedOfAFatalHitLastsOnlyUntilTheRevival) {
    EnterYard();
    Look().GetDamage();
    Wait(0.1f);
    Hero().charparam()->hp = 0;
    // Twice the length of an ordinary flash, so only the missing hit points can still keep the
    // red.
    Wait(1);
    EXPECT_EQ(Tint(), kRed);
    Hero().charparam()->hp = 10;
    Wait(0.1f);
    EXPECT_EQ(Tint(), kWhite);
}

TEST_F(ActorTest, AKnockBackGoesAsFarAsThereIsRoom) {
    EnterYard({{15, 18}, {15, 19}, {14, 15}});
    Look().direction = {DIRECTION::LEFT, DIRECTION::UP};
    // The push leads away from the origin and stops before a blocked cell: power 4 from below ends
    // at y 17, as y 18 is blocked. An origin on the hero's own cell pushes against the way he
    // looks, here from left and up to {16, 14}. The boss moves 3 cells with a power of 5.
    const struct {
        int power;
        Vec2 origin;
        bool isBoss;
        Cell end;
    } cases[] = {
        {5, {14, 15}, false, {20, 15}}, {4, {15, 14}, false, {15, 17}}, {1, {16, 15}, false, {15, 15}},
        {1, {15, 15}, false, {16, 14}}, {0, {14, 15}, false, {15, 15}}, {5, {14, 15}, true, {18, 15}},
    };
    CharacterParameter& stats = *Hero().charparam();
    for (const auto& c : cases) {
        Legs().Teleport(15, 15);
        stats.isBoss = c.isBoss;
        stats.baseType = c.isBoss ? BASE_TYPE::MONSTER : BASE_TYPE::PLAYER;
        Legs().KnockBack(c.power, {c.origin, 0});
        // Restored before frames run, so the hero is a monster just for the call.
        stats.baseType = BASE_TYPE::PLAYER;
        PlayUntil([] { return !Legs().isPulling; });
        EXPECT_EQ(Legs().curr.posi(), c.end) << c.power;
    }
}

TEST_F(ActorTest, APullOntoTheGoalEndsTheHopAndOneRushBarsTheNext) {
    EnterYard();
    Play("tapcell 22 15\nwait 0.3");
    ASSERT_TRUE(Hero()._jumpScript()->IsJumping());
    AttackBase& attack = *Hero()._attackManager;
    attack.rushstrikePercent = 200;
    // Refused while nothing is targeted; the same call succeeds once the flag is set, and a
    // further one fails while that rush is under way.
    EXPECT_FALSE(Legs().Rush(22, 15));
    attack.targetingMoster = true;
    EXPECT_TRUE(Legs().Rush(22, 15));
    EXPECT_FALSE(Legs().Rush(10, 15));
    Wait(1);
    EXPECT_EQ(Legs().curr.posi(), Cell(22, 15));
    EXPECT_FALSE(Hero()._jumpScript()->IsJumping());
}

TEST_F(ActorTest, AWalkThatWasInterruptedFindsANewWay) {
    EnterYard();
    Play("tapcell 25 15\nwait 0.3");
    Legs().MoveToPosition(25, 20, false);
    PlayUntil([] {
        // Checked at each poll: the hero has to go on from where the move put him, and returning
        // to the old way would take him below 22.
        EXPECT_GT(Hero().object().position().x, 22);
        return Legs().curr.posi() == Cell(25, 15);
    });
}

TEST_F(ActorTest, WornEquipmentShowsOnItsOwnPart) {
    EnterYard();
    const auto shows = [](Ref<SpriteRenderer> part) { return part->object().IsActive() && part->sprite; };
    // Equipment adds up from case to case, so the order matters: 101 brings the hat while the
    // aimed weapon of 25 stays, then 24 swaps that weapon for a swung one and keeps the hat.
    const struct {
        int equipmentId;
        bool hat, swung, aimed;
    } cases[] = {{25, false, false, true}, {101, true, false, true}, {24, true, true, false}};
    for (const auto& c : cases) {
        Owned().Equip(Owned().GetEquipment(c.equipmentId, false), false);
        Look().RefreshEquipment();
        EXPECT_EQ(std::tuple(shows(Look().sprHeadEquip), shows(Look().sprWeaponEquip), shows(Look().sprWeapon2Equip)),
                  std::tuple(c.hat, c.swung, c.aimed));
    }
}

TEST_F(ActorTest, AnIdleHeadRocksWithinItsRangeAndAWalkingOneComesToRest) {
    EnterYard();
    CharacterAnimation4Leg& sway = *Hero().charAnim();
    const auto headRange = [&] {
        std::vector<float> angles;
        for (int tick = 0; tick < 500; ++tick) {
            sway.IdleAnimation();
            angles.push_back(sway.object().FindBelow("head")->localRotation().z);
        }
        // For a range, minmax returns the values themselves, so the result outlives the local
        // vector.
        return std::ranges::minmax(angles);
    };
    sway.leg = 2;
    const auto idle = headRange();
    EXPECT_NEAR(idle.max, 8.25f, 3.25f);
    EXPECT_NEAR(idle.min, -4.5f, 2);

    sway.charAction = CHARACTER_ACTION::MOVE;
    // This first run is thrown away: it gives the head 500 ticks to settle, so the next run can
    // demand no movement at all.
    headRange();
    const auto walking = headRange();
    EXPECT_EQ(walking.min, walking.max);
}

TEST(Crowds, HitHarderAndWeakenTheDefence) {
    const struct {
        int attackers;
        float strength, defence;
    } cases[] = {{-1, 35, 0.05f}, {1, 0.65f, 1},   {4, 0.65f, 0.8f}, {7, 0.65f, 0.5f},
                 {8, 1, 0.3f},    {20, 18, 0.05f}, {40, 25, 0.05f},  {0, 35, 1}};
    for (const auto& c : cases) {
        // The count is static and outlasts the test; the table ends with 0, which is what later
        // tests find.
        Player::GettingAtkCount = c.attackers;
        EXPECT_EQ(std::pair(Player::MonsterPlusStatusPercent(), Player::ParameterCal()),
                  std::pair(c.strength, c.defence));
    }
}

}  // namespace
}  // namespace gf
