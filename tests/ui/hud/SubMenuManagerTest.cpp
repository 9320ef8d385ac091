/*
 * Tests how the hub's menus steer the game: reviving after a death, leaving a battle, the notices
 * and the suggestion to open an egg. Each test writes the save, gems or boosts directly, lets a
 * script tap through the menus, and then checks both the buttons on show and the state behind
 * them. The revival tests share helpers that kill the main character and wait for the choice, so
 * each can start from the open menu. Menus and revivals take time, so results are awaited with a
 * limit instead of being read at once.
 */
#include <fmt/format.h>

#include "HudTest.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/device/Adverts.h"
#include "engine/device/Device.h"
#include "features/boss/UI_BossMenu.h"
#include "field/map/MapData.h"
#include "rules/GameParameterHelper.h"
#include "rules/GiftSys.h"
#include "rules/StoreHelper.h"
#include "rules/boost/Products.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

// Used both to hand out the egg and to check at the end that none is left.
constexpr int kEgg = 10004;

class Revival : public HudTest {
protected:
    // Ten times the maximum leaves no doubt that the blow kills, whatever hpPlus adds. ASSERT_TRUE
    // needs a function that returns void, and it ends only this helper.
    void Die() {
        GameParameterHelper::Instance()->MinusHp(Hero(), Stats().maxHp() * 10);
        Play("await choice_menu/c1\nwait 0.5");
        ASSERT_TRUE(Stats().IsDead());
    }
    void ExpectRevivedInFull() {
        // Polls, as the revival comes some time after the tap. Full health includes hpPlus on top
        // of the maximum.
        PlayUntil([] { return !Stats().IsDead(); }, 10);
        EXPECT_EQ(Stats().CurrentHp(), ToInt(Stats().maxHp() + Stats().hpPlus));
    }
    static int Gems() { return StoreHelper::Instance()->GetCurrentGem(); }
};

TEST_F(Revival, CostsAGemAndWithoutOneLeadsBackToTheChoice) {
    EnterYard();
    // Spends the whole balance, so that the first choice has to fail for want of a gem.
    StoreHelper::Instance()->UseGem(Gems());
    Die();
    Play("shot hud_revive.png\nfits\ntap c1\nawait alert_menu/no\nwait 0.6\ntap alert_menu/no\nawait c1\nwait 0.5");
    EXPECT_TRUE(Stats().IsDead());

    StoreHelper::Instance()->GiveFreeGem(3);
    Play("tap c1");
    ExpectRevivedInFull();
    // Three were given and one revival costs one, which leaves two.
    EXPECT_EQ(Gems(), 2);
}

TEST_F(Revival, NeedsAWholeAdvertAndOtherwiseAsksAgain) {
    EnterYard();
    Die();
    Adverts::Initialise("");
    // The message is dismissed once by its button and once by a tap at the point 10, 20; both ways
    // must lead back to the choice.
    for (const char* dismissal : {"alert_menu/yes", "10 20"})
        Play(fmt::format("tap c2\nsee \"Ads Not Avalible\"\nwait 0.6\ntap {}\nawait c2 3\nwait 0.5", dismissal));
    Adverts::Initialise("house");
    // A skipped advert brings the choice back with the main character still dead. Only the one
    // left to run until its card is gone revives.
    Play("tap c2\nawait advert_skip\ntap advert_skip\nawait c2\nwait 0.5");
    EXPECT_TRUE(Stats().IsDead());

    Play("tap c2\nawait advert_card\ngone advert_card");
    ExpectRevivedInFull();
}

TEST_F(Revival, InTownIsFreeAndOnTheTutorialMapIsTheOnlyChoice) {
    Enter(MAPENUM::PUD_FLD_001);
    Saved().saveMap = MAPENUM::COF_TOWN_1002;
    // Compared only at the very end, so it covers both revivals of this test.
    const int gems = Gems();
    Die();
    Play("tap c3\nexpect map == 1002 10\ngone shutter_menu");
    EXPECT_FALSE(Stats().IsDead());

    // Only the map's number is changed, without a real arrival, because the choice is made up by
    // that number.
    MapData::Instance()->CurrentMap->currentMap = MAPENUM::TRN_052;
    Die();
    EXPECT_FALSE(Shown("c2"));
    Play("tap c1");
    ExpectRevivedInFull();
    EXPECT_EQ(Gems(), gems);
}

TEST_F(HudTest, ABattleSwitchesAutoAttackOffAndAsksBeforeItIsLeft) {
    EnterYard();
    Play("tap auto_btn\nwait 0.3");
    EXPECT_TRUE(ProductAutoAtk::Instance()->isActive);
    EXPECT_TRUE(Part<CommonButton>("auto_btn").IsActived());

    // The question names where the floor is left for: only a town is called one.
    const struct {
        MAPENUM from;
        const char* question;
    } climbs[] = {{MAPENUM::PUD_TOWN_1001_TOWER_ENT_04, "Back to Pudding Arena Lobby?"},
                  {MAPENUM::PUD_TOWN_1001, "Back to town?"}};
    for (const auto& climb : climbs) {
        // Coming from here first is what fixes the way back: both the question and the map reached
        // after "yes" depend on it.
        Enter(climb.from);
        Enter(static_cast<MAPENUM>(62));
        EXPECT_FALSE(ProductAutoAtk::Instance()->isActive);
        for (const char* button : {"auto_btn", "homeBtn", "extra_menu_btn", "quest_view_btn"})
            EXPECT_FALSE(Shown(button));
        Play(fmt::format(
            "tap closeBtn\nsee \"{}\"\nwait 0.6\ntap alert_menu/yes\nexpect map == {} 10\nawait homeBtn\nwait 1",
            climb.question, static_cast<int>(climb.from)));
        EXPECT_FALSE(Shown("closeBtn"));
    }
}

TEST_F(HudTest, NoticesShowGiftsLevelUpsAndRunningBoosts) {
    ReachLobby();
    GiftSys::Instance()->AddGift("For you", "", GIFT_TYPE::COIN, 5);
    NonProductGoldPlus::Instance()->ActivateAfterAds();
    EnterYard();
    EXPECT_TRUE(Shown("gift_btn"));
    EXPECT_FALSE(Shown("push_menu/exp"));
    EXPECT_EQ(TextOf("gold_time"), "59m");
    // Measured while gold is the only boost on show. The exp boost must later take exactly this
    // place and push gold to the right, and gold must return once exp has gone.
    const float firstPlace = Part<Box>("push_menu/gold").ScreenRect().Center().x;

    NonProductExpPlus::Instance()->ActivateAfterAds();
    Hub().PushLvUpBtn();
    Play("await push_menu/exp 5.1\nwait 0.1\nshot hud_notices.png");
    EXPECT_EQ(Part<Box>("push_menu/exp").ScreenRect().Center().x, firstPlace);
    EXPECT_GT(Part<Box>("push_menu/gold").ScreenRect().Center().x, firstPlace);

    // A start tick of 0 makes the boost long over, so its notice has to leave without a wait for
    // the real time.
    Saved().exp50PerStartTick = 0;
    Play("gone push_menu/exp 5.1\nwait 0.1\ntap lvup_btn\ngone lvup_btn 1");
    EXPECT_EQ(Part<Box>("push_menu/gold").ScreenRect().Center().x, firstPlace);
    Play("await detailMenu 3");
}

TEST_F(HudTest, SuggestsOpeningAnEggOnlyOnceTheTutorialIsOver) {
    ReachLobby();
    Saved().EggOn = false;
    Owned().GetItem(kEgg, 1, false);
    // Enters the map up to that many times and stops at the first arrival that brings the
    // suggestion, which leaves it standing for the tap below.
    const auto suggestsWithin = [this](int maps) {
        for (; maps > 0; --maps) {
            EnterYard();
            if (Shown("extra_push")) return true;
        }
        return false;
    };
    EnterYard();
    Saved().trainingStep = 61;
    EXPECT_FALSE(suggestsWithin(3));

    Saved().trainingStep = 13;
    Device::SetNetworkReachable(false);  // The only suggestion that needs no network.
    // Several arrivals are allowed, as the suggestion need not come on the first.
    ASSERT_TRUE(suggestsWithin(4));
    Play("tap extra_push\nsee \"is waiting to be opened\"\nwait 0.6\ntap alert_menu/yes\ngone extra_push 2");
    // Opening uses the egg up, so the list of items with this id runs empty.
    PlayUntil([] { return Owned().GetAllItem({}, kEgg).empty(); }, 10);
    Play("await itembaseMenu 0");
}

}  // namespace
}  // namespace gf
