/*
 * Puts numbers, gauges and chat over the hero's head in a running yard and checks what they say,
 * where they stand and how long they last. Hit and ShowTotalDamage go through the hero's
 * ObjectInfo, and the tests then look for the display components among the live objects. Numbers
 * come from a pool, so several tests check that a reused one carries nothing over. The last test
 * drives a springing label without any ObjectInfo.
 */
#include "core/ColorDefine.h"
#include "engine/canvas/Image.h"
#include "field/actor/Player.h"
#include "presentation/effect/ParticleGroup.h"
#include "presentation/overhead/DamageDisplay.h"
#include "presentation/overhead/DamageDisplayUi.h"
#include "presentation/overhead/ObjectInfo.h"
#include "rules/CharacterParameter.h"
#include "support/FieldTest.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

using Kind = CAL_DAMAGE_RESULT_TYPE;
using testing::UnorderedElementsAre;

class Overhead : public FieldTest {
protected:
    void SetUp() override { EnterYard(); }

    static ObjectInfo& Info() { return *Hero().objInfo(); }
    static std::vector<Ref<DamageDisplayUi>> Numbers() { return Object::FindComponents<DamageDisplayUi>(); }
    // The gauge is looked up under the first active panel of that name, so a panel must be showing
    // when this is called.
    static float Fill(const std::string& gauge) {
        return Object::FindActive("objectinfo(Clone)")->FindBelow(gauge)->Get<Image>()->fill;
    }

    // The attack type is fixed to fire, which is why Sparks looks for the fire effect alone.
    static void Hit(Kind kind, float power, bool fromMonster = false) {
        DamageResult result(kind, 0);
        result.SetPower(power);
        Info().ShowDamage(result, fromMonster, Hero(), ATTACK_TYPE::MAGIC_FIRE);
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& number : Numbers()) texts.push_back(number->txt->text());
        return texts;
    }
    static int Sparks() {
        const auto isSpark = [](const auto& effect) { return effect->object().name() == "attack_fire(Clone)"; };
        return static_cast<int>(std::ranges::count_if(Object::FindComponents<ParticleGroup>(), isSpark));
    }
};

TEST_F(Overhead, EachKindOfResultHasItsWordColourPlaceAndLife) {
    using namespace ColorDefine;
    // The lift is the height above the hero, and the life is counted in seconds from the hit.
    const struct {
        Kind kind;
        bool fromMonster;
        const char* text;
        Color color;
        float lift, life;
    } cases[] = {
        {Kind::NORMAL, false, "1234", WHITE_C, 2.5f, 0.5f},
        {Kind::CRI, true, "1234", RED_C, 2.5f, 0.5f},
        {Kind::MISS, true, "miss", WHITE_C, 0.8f, 0.77f},
        {Kind::RECOVERHP, false, "1234", LIGHTGREEN_C, 1.2f, 0.77f},
        {Kind::STUN, false, "stun", BADSTATUS_C, 3.45f, 1.33f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        Hit(c.kind, 1234, c.fromMonster);
        Wait(0.04f);
        ASSERT_THAT(Texts(), UnorderedElementsAre(c.text));
        const DamageDisplayUi& number = *Numbers()[0];
        EXPECT_EQ(number.txt->color, c.color);
        EXPECT_EQ(number.cri->object().IsActive(), c.kind == Kind::CRI);
        EXPECT_NEAR(number.object().position().y - Hero().object().position().y, c.lift, 0.05f);
        // Together with the 0.04 seconds above, this stops 0.1 before the end of the life, and the
        // next wait ends 0.1 after it. A life of 0.5 is thus looked at after 0.4 and after 0.6
        // seconds.
        Wait(c.life - 0.14f);
        EXPECT_EQ(Numbers().size(), 1u);
        Wait(0.2f);
        EXPECT_EQ(Numbers().size(), 0u);
    }
}

TEST_F(Overhead, GaugesStayOverTheHeadWhileTheCameraCatchesUpBehindATalk) {
    const auto height = [] { return Object::FindActive("objectinfo(Clone)")->localPosition().y; };
    WalkTo({15, 22});
    const float onArrival = height();
    SubMenuManager::Instance()->ShowTalk("Hello");
    Wait(5);
    const float duringTalk = height();
    Play("read\nwait 2");
    // The panel must really have moved during all this. Otherwise the comparison below would hold
    // even if it had stood still throughout the talk.
    ASSERT_LT(height(), onArrival - 5);
    EXPECT_NEAR(duringTalk, height(), 1);
}

TEST_F(Overhead, AFlurryReusesTheOldestNumberAndSparksSparingly) {
    Hit(Kind::MISS, 0);
    EXPECT_EQ(Sparks(), 0);
    // Four normal hits leave three normal numbers: the last one takes over the 1, while the
    // earlier miss stays. It reads 4 because the fraction of 4.8 is cut off, not rounded.
    for (const float power : {1.f, 2.f, 3.f, 4.8f}) Hit(Kind::NORMAL, power);
    EXPECT_THAT(Texts(), UnorderedElementsAre("miss", "2", "3", "4"));
    // Hits that fall in the same moment share one spark, and a miss makes none. After a further
    // 0.15 seconds a hit gets its own again.
    EXPECT_EQ(Sparks(), 1);
    Wait(0.15f);
    Hit(Kind::NORMAL, 5);
    EXPECT_EQ(Sparks(), 2);
}

TEST_F(Overhead, ATotalGrowsUntilItExpiresAndIsNeverInherited) {
    const auto add = [](ObjectInfo& info, int power) {
        info.ShowTotalDamage(DamageResult(Kind::NORMAL, power), info.object());
    };
    add(Info(), 100);
    // The total is still open after 2.5 seconds, so the 20 joins the 100. It is gone 3.2 seconds
    // after that last addition.
    Wait(2.5f);
    add(Info(), 20);
    EXPECT_THAT(Texts(), UnorderedElementsAre("120"));
    Wait(3.2f);
    EXPECT_THAT(Texts(), testing::IsEmpty());

    // More owners than the pool has numbers, so that numbers change hands.
    for (int owner = 0; owner < 40; ++owner) {
        const Ref<Object> monster = Object::Create("monster");
        add(*monster->Add<ObjectInfo>(), 7);
        // A number that kept the sum of its last owner would read 14 or more here.
        ASSERT_THAT(Texts(), UnorderedElementsAre("7"));
        monster->DestroyNow();
    }
    add(Info(), 5);
    Enter(MAPENUM::PUD_TOWN_1001);
    add(Info(), 6);
    // The 5 was shown in the yard and stayed there: the total in the new map starts at 6, not at
    // 11.
    EXPECT_THAT(Texts(), UnorderedElementsAre("6"));
}

TEST_F(Overhead, ThePanelShowsHealthCastingAndChat) {
    CharacterParameter& stats = *Hero().charparam();
    // The gauge moves in whole percents and rounds down, so 0.379 of the full health shows as
    // 0.37.
    stats.hp = (stats.maxHp() + stats.hpPlus) * 0.379f;
    int casts = 0;
    Info().ShowSkill(2, "Mochi Punch", [&] { ++casts; });
    Wait(1.2f);
    EXPECT_FLOAT_EQ(Fill("hp_gauge"), 0.37f);
    // After 1.2 of the 2 seconds, 0.6 of the cast is done.
    EXPECT_NEAR(Fill("skill_gauge"), 0.6f, 0.03f);
    // Hiding the cast must also drop its callback. If the first one still fired, the count would
    // end at 11 instead of 10.
    Info().HideReadySkill();
    Info().ShowSkill(1.5f, "Sugar Shot", [&] { casts += 10; });
    Play("see \"Sugar Shot\"\ngone skill_group 3.6");
    EXPECT_EQ(casts, 10);

    Info().ShowChat("<b>Hello</b>");
    Play("see <b>Hello</b>\nfits\nwait 4");
    Info().ShowChat("<b>Hello</b>");
    Play("gone chat_group 1.2");
}

TEST_F(Overhead, ASpringingNumberSettlesAndLeaves) {
    const Ref<Object> label = Object::Create("label");
    label->Add<WorldLabel>();
    // The damage is set after Add has returned, so the text cannot be made during Add.
    label->Add<DamageDisplay>()->damage = DamageResult(Kind::LUCKY, 0);
    Wait(0.45f);
    EXPECT_EQ(label->Get<WorldLabel>()->text(), "<color=#fff441>Lucky</color>");
    EXPECT_EQ(label->localScale(), Vec3(1));
    Wait(0.6f);
    // The reference turns false once the label has destroyed itself.
    EXPECT_FALSE(label);
}

}  // namespace
}  // namespace gf
