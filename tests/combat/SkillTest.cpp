/*
 * Checks active skills from the shortcut bar to the damage done, and power skills with their cell
 * patterns. An active skill is made ready, waits for a target if it needs one, charges, takes its
 * SP and strikes; the tests stop at these stages by running game time until SkillManager's flags
 * change. Dummies at chosen distances from the main character at (15, 15) show who is reached and
 * how often.
 */
#include "combat/DamageResult.h"
#include "combat/skill/CharSkillManager.h"
#include "combat/skill/CharacterSkillGaugeBarManager.h"
#include "combat/skill/SkillManager.h"
#include "data/master/DbHelperMaster.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/text/WorldLabel.h"
#include "support/FightTest.h"

namespace gf {
namespace {

using testing::ElementsAreArray;

constexpr int kChocoRockets = 6, kJamDance = 14, kWarmMilk = 21;

class SkillTest : public FightTest {
protected:
    /// Puts a card with that skill on the first place of the bar, and fills the SP.
    static MActiveSkill& Learn(int skillId) {
        const Rows<MCard> cards = DbHelperMaster::Instance()->GetMCard();
        // Some card must carry the skill, because the result is used without a check for the end
        // of the list.
        const auto card = std::ranges::find_if(cards, [&](const auto& row) { return row->activeSkillId == skillId; });
        const int owned = Owned().GetCard((*card)->id, false);
        Owned().EquipCard(owned, true);
        PlayingDataSaveManager::Instance()->pUiData.EquipShortcutSlot(owned, SHORTCUT_TYPE::SKILL, 1, 1);
        Hero().Reload();
        // Written after the reload, so the character starts with 40 SP whatever the reload works
        // out. At 10 SP a cast that is enough for four.
        Hero().charparam()->sp = 40;
        // This is the shared master row and not a copy, which is why callers can adjust the skill
        // through the returned reference.
        MActiveSkill& skill = *DbHelperMaster::Instance()->GetMActiveSkillById(skillId);
        skill.sp = 10;
        return skill;
    }
    static SkillManager& Skills() { return *Hero().skillManager; }
};

TEST_F(SkillTest, AnAimedSkillWaitsForATargetChargesPaysAndHitsItsNeighbours) {
    const auto monsters = EnterDummies({{12, 15}, {15, 3}, {18, 15}, {15, 12}, {15, 26}});
    MActiveSkill& rockets = Learn(kChocoRockets);
    rockets.targetNum = 3;
    EXPECT_EQ(Skills().SetReadySkill(2, 1), "");
    EXPECT_FALSE(Skills().IsPreparingSkill());
    EXPECT_EQ(Skills().SetReadySkill(1, 1), "Choco Rockets");
    EXPECT_TRUE(Skills().IsPreparingSkill(1, 1));
    EXPECT_FALSE(Skills().IsPreparingSkill(1, 2));
    Wait(1);
    EXPECT_FALSE(SkillManager::IsCharging);

    Tap(monsters[4]);
    PlayUntil([] { return SkillManager::IsCharging; }, 5);
    // The target stands at y = 26 and the skill reaches 8 units, so the character walks up to 18
    // and charges there.
    EXPECT_NEAR(Hero().object().position().y, 18, 0.5f);
    Play("wait 1\nshot skill_charge.png");
    const float sp = Hero().charparam()->sp;
    PlayUntil([] { return !SkillManager::IsCharging; }, 1);
    // The price is taken when the charge ends, not when the skill is made ready.
    EXPECT_EQ(Hero().charparam()->sp, sp - 10);
    Play("wait 0.7\nshot skill_hit.png\nwait 1");

    const float hit = Lost(monsters[4]);
    EXPECT_GT(hit, 300);
    // Three targets are allowed: the tapped one and the two nearest others. From (15, 18) those at
    // (12, 15) and (18, 15) are about 4.2 units away. The one at (15, 12) is 6 away, within range,
    // but comes fourth.
    const float expected[] = {hit, 0, hit, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Lost(monsters[i]), expected[i]) << i;
    EXPECT_FALSE(Skills().IsSkillActiving);
    EXPECT_TRUE(Skills().AllowMoveAndNormalAttack);

    Hero().charparam()->sp = 9;
    EXPECT_EQ(Skills().SetReadySkill(1, 1), "SP不足");
    EXPECT_FALSE(Skills().IsPreparingSkill());
}

TEST_F(SkillTest, ASelfSkillHitsAroundInVolleysUnlessItsChargeIsStopped) {
    const auto monsters = EnterDummies({{15, 19}, {15, 10}});
    Learn(kJamDance).atkLoopSec = 0.75f;  // Four volleys in its three seconds.
    Skills().SetReadySkill(1, 1);
    Wait(0.5f);
    // Stopped while still charging, so no volley may follow.
    Skills().StopSkill();
    Wait(3);
    EXPECT_EQ(Lost(monsters[0]), 0);

    Skills().SetReadySkill(1, 1);
    PlayUntil([&] { return Lost(monsters[0]) > 0; }, 3);
    const float volley = Lost(monsters[0]);
    Play("shot skill_around.png\nwait 5");
    // The first volley is already in, and five seconds leave room for the other three and for a
    // fifth that must not come.
    EXPECT_EQ(Lost(monsters[0]), 4 * volley);
    EXPECT_EQ(Lost(monsters[1]), 0);
    EXPECT_FALSE(Skills().IsSkillActiving);
}

TEST_F(SkillTest, AHealingSkillHealsAndLetsTheCharacterGoAgain) {
    EnterDummies({});
    Learn(kWarmMilk);
    Hero().charparam()->hp = 1;
    Skills().SetReadySkill(1, 1);
    Wait(3.5f);
    EXPECT_GT(Hero().charparam()->hp, 150);
    EXPECT_FALSE(Skills().IsPreparingSkill());
    EXPECT_TRUE(Skills().AllowMoveAndNormalAttack);
}

TEST_F(SkillTest, ASkillWhoseTargetVanishesLeavesTheNormalRange) {
    const Ref<Monster> target = EnterDummies({{15, 27}})[0];
    Learn(kChocoRockets);
    Skills().SetReadySkill(1, 1);
    Tap(target);
    EXPECT_EQ(Skills().AtkRange(), 8);
    // The target goes while the skill still holds on to it. Stopping must cope with that and give
    // back the normal attack range.
    target->object().DestroyNow();
    Skills().StopSkill();
    EXPECT_FALSE(Skills().targetingMoster);
    EXPECT_EQ(Skills().AtkRange(), Hero().charparam()->attackRange);
}

TEST_F(SkillTest, APowerSkillHitsOnceForEachCellNearAMonster) {
    // The starter's plus sign has four cells. All are near the first monster, one is near the second.
    const auto monsters = EnterDummies({{16, 15}, {15, 19}, {15, 10}});
    const DamageResult trigger(DamageResult::Kind::CRI, 1000);
    Hero().charSkillManager->StartPowerSkill(trigger);
    // A second start during the first is ignored; otherwise the hits below would double.
    Hero().charSkillManager->StartPowerSkill(trigger);
    Play("wait 0.2\nshot power_skill.png\nwait 1");
    // The cells lie one step around (15, 15). For the monster at (16, 15) they are at most 2 units
    // off, so all four hit. The one at (15, 19) is 3 units from (15, 16) and gets one hit, and the
    // one at (15, 10) is 4 from the closest cell and gets none.
    EXPECT_EQ(Lost(monsters[0]), 4 * 351);
    EXPECT_EQ(Lost(monsters[1]), 351);
    EXPECT_EQ(Lost(monsters[2]), 0);
    EXPECT_FALSE(Hero().charSkillManager->IsOnSkill());
}

TEST_F(SkillTest, AGaugeGrowsOverItsChargeAndGoesTwoSecondsLater) {
    ReachLobby();
    const Ref<Object> root = Object::Create("gauge"), bar = Object::Create("skill", root);
    const Ref<WorldLabel> label = Object::Create("label", root)->Add<WorldLabel>();
    const auto gauge = root->Add<CharacterSkillGaugeBarManager>();
    gauge->ChargeTime = 2;
    Wait(1);
    EXPECT_EQ(label->text(), "EMPTY!");
    EXPECT_NEAR(bar->localScale().x, 0.5f, 0.05f);
    EXPECT_FALSE(gauge->isEnd);
    Wait(2.8f);
    // Some 3.8 seconds have passed: the 2 of the charge are over, and the gauge removes itself 2
    // seconds after them, at about 4.
    EXPECT_TRUE(gauge->isEnd);
    Wait(0.4f);
    EXPECT_FALSE(root);
}

TEST(PowerSkill, PatternsGrowWithRank) {
    using enum PowerSkillPattern;
    // A line gains a cell per rank up to five, and from rank 5 on each rank adds a pair beside it.
    // So wideleft at rank 7 has 5 + 3 * 2 = 11 cells. The order of the cells is compared as well.
    const struct {
        PowerSkillPattern pattern;
        int rank;
        std::vector<Cell> cells;
    } cases[] = {
        {none, 6, {}},
        {widetop, 0, {}},
        {wideright, 2, {{1, 0}, {2, 0}}},
        {widebuttom, 5, {{0, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}, {-1, -1}, {1, -1}}},
        {wideleft,
         7,
         {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}, {-5, 0}, {-1, -1}, {-1, 1}, {-5, -1}, {-5, 1}, {-4, -1}, {-4, 1}}},
        {widetopleft, 2, {{1, 1}, {2, 2}}},
        {widetopright, 6, {{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-5, 5}, {-1, 0}, {0, 1}, {-5, 4}, {-4, 5}}},
        {plusType, 2, {{1, 0}, {0, 1}, {0, -1}, {-1, 0}, {2, 0}, {0, 2}, {0, -2}, {-2, 0}}},
        {xType, 1, {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(CharSkillManager::GetEffectArea(c.pattern, c.rank), ElementsAreArray(c.cells))
            << EnumName(c.pattern);

    const std::vector<Cell> scattered = CharSkillManager::GetEffectArea(random, 5);
    // Rank 5 gives as many cells as a line does, 5 + 2, without repeats and without the
    // character's own cell.
    EXPECT_EQ(scattered.size(), 7);
    for (const Cell& cell : scattered) {
        EXPECT_EQ(std::ranges::count(scattered, cell), 1);
        EXPECT_TRUE(cell != Cell(0) && cell == glm::clamp(cell, -5, 4));
    }
}

}  // namespace
}  // namespace gf
