/*
 * Checks that the boosters change the rules of the game and not just the look of their buttons.
 * Switches are tapped in the extra menu and measured through the limits they lift; timed boosts
 * are started by an advert and measured through drops, blows and coins. Readings without the boost
 * are taken first and serve as the measure for the later ones. The last test sets the boss battle
 * flag by hand to see which boosters it turns off.
 */
#include "combat/drop/ItemGenerate.h"
#include "core/Define.h"
#include "data/master/ItemParameterMsg.h"
#include "data/master/MMonster.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/object/Clock.h"
#include "features/boss/UI_BossMenu.h"
#include "features/home/HomeTest.h"
#include "online/InternetStatus.h"
#include "rules/GameParameterHelper.h"
#include "rules/boost/Products.h"
#include "rules/boost/StoreSys.h"
#include "support/FightTest.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

class BoostersTest : public HomeTest {
protected:
    void OpenPanel() { Play("tap extra_menu_btn\nawait extra_menu\nwait 1"); }
    void ClosePanel() { Play("tap extra_menu/close_btn\ngone extra_menu 2"); }
    void Tap(const std::string& key) { Play("tap extra_menu/" + key + "\nwait 0.6"); }
    // Tells how the button is drawn, which is why tests check the effect separately.
    static bool LooksOn(const std::string& key) { return Part<CommonButton>("extra_menu/" + key).IsActived(); }
};

TEST_F(BoostersTest, SwitchesLiftTheirLimitsUntilSwitchedOff) {
    EnterYard();
    OpenPanel();
    // The limits are read through functions, so each check sees the present value. The fractions
    // are float literals because the comparison is exact: 0.1f widened to double is not equal to
    // 0.1.
    const struct {
        std::string key;
        std::function<double()> value;
        double off, on;
    } cases[] = {
        {"speedX2", Clock::TimeScale, 1, 2},
        {"moveSpeed10", Define::MAXMOVESPEED, 28, 38},
        {"atkSpdLimitBreak", Define::MAXATTACKSPEEDWITHITEM, 0.1f, 0.05f},
        {"damageLimitBreak", Define::MAX_DAMAGE, 999'999, 999'999'999},
        {"luckyBreak", Define::MAXCRITICAL, 70, 80},
        {"luckyBreak", Define::MAXPERFECTDOGGE, 50, 60},
        {"castTimeLimitBreak", Define::MAX_REDUCE_CHARGE_PERCENT, 0.94f, 1},
        {"autoAtk", [] { return Part<CommonButton>("auto_btn").IsActived(); }, 0, 1},
    };
    for (const auto& c : cases) {
        // On, then off, so each row leaves its switch as it found it. That matters for luckyBreak,
        // which lifts two limits and is tapped again in the next row.
        for (const bool on : {true, false}) {
            Tap(c.key);
            EXPECT_EQ(c.value(), on ? c.on : c.off) << c.key;
            EXPECT_EQ(LooksOn(c.key), on) << c.key;
        }
    }
    Tap("moreStatus");
    EXPECT_TRUE(LooksOn("moreStatus"));
}

TEST_F(BoostersTest, TheAutomaticBoostsHuntAndCollectWithoutATap) {
    Enter(MAPENUM::PUD_FLD_001);
    OpenPanel();
    Tap("autoAtk");
    Tap("autoItem");
    // Notes the coins held now; $coins below stands for this number.
    Play("remember coins");
    ClosePanel();
    Play("expect exp > 0 60\nexpect coins > $coins 120");
}

TEST_F(BoostersTest, AWatchedAdvertStartsAnHour) {
    EnterYard();
    OpenPanel();
    const int percent = StoreSys::Instance()->CurrentExpPercent();
    Tap("expX2");
    Play("see \"60min\"");
    Answer("yes");
    // Skipping the advert closes it without a reward, so the boost must stay off.
    Play("await advert_skip\ntap advert_skip\ngone advert_card\nwait 1");
    EXPECT_FALSE(LooksOn("expX2"));

    for (const char* key : {"expX2", "atkX2"}) {
        Tap(key);
        Answer("yes");
        WatchAdvert();
        EXPECT_TRUE(LooksOn(key)) << key;
    }
    // The advert adds 50 points to the percentage, although the key says X2.
    EXPECT_EQ(StoreSys::Instance()->CurrentExpPercent(), percent + 50);
    EXPECT_TRUE(NonProductAtkPlus::Instance()->HasEffect());
    Tap("expX2");
    ClosePanel();  // No question lies over it.

    // One second past the hour. Moving the trusted time ends the boost without the wait.
    InternetStatus::Instance()->Trust(InternetStatus::Instance()->internetTime().AddSeconds(3601));
    Wait(1);
    OpenPanel();
    EXPECT_FALSE(LooksOn("expX2"));
}

TEST_F(BoostersTest, TheOtherTimedBoostsComeFromTheAdvertStore) {
    EnterYard();
    const auto itemsDropped = [] {
        size_t items = 0;
        // Drops are random, so 4000 kills are added up to get a steady figure for the ratio below.
        for (int kill = 0; kill < 4000; ++kill) items += MMonster::Get(4)->GetDropItem(1, false).itemList.size();
        return static_cast<double>(items);
    };
    const double drops = itemsDropped();
    const float interval = GameParameterHelper::GetAttackSpeed(&Stats());
    OpenHome();
    OpenFromHome("shop_ads", "itembaseMenu");
    for (const std::string title : {" Atk Speed x2", " Item Drop x2", " Gold x2"}) {
        Play("tap \"text=" + title + "\"");
        WatchAdvert();
        Play("wait 2\nwheel itembaseMenu/main_box_content -3\nwait 1");
    }
    // The value is the time between blows, so double speed means half of it.
    EXPECT_EQ(GameParameterHelper::GetAttackSpeed(&Stats()), interval / 2);
    // Half as many items again are expected here, with a margin of 0.25 for chance.
    EXPECT_NEAR(itemsDropped() / drops, 1.5, 0.25);
    EXPECT_TRUE(NonProductGoldPlus::Instance()->HasEffect());
}

using BoostedFight = FightTest;

TEST_F(BoostedFight, WatchedAdvertsDoubleTheBlowsAndTheCoinsPickedUp) {
    const Ref<Monster> dummy = EnterDummies({{16, 15}}).front();
    // Measures by the growth of the dummy's loss, since earlier blows are still counted in it. The
    // wait ends with the first hit seen.
    const auto blow = [&] {
        const float before = Lost(dummy);
        Tap(dummy);
        PlayUntil([&] { return Lost(dummy) > before; }, 5);
        return Lost(dummy) - before;
    };
    const auto pickUp = [this] {
        WalkTo({10, 15});  // Out of the fight.
        const int before = Owned().GetWallet()->coin;
        // Puts 70 coins two cells from the character, so the sum is known and no monster has to
        // fall for it.
        ItemGenerate::Instance()->itemGenQueue.push({{.coin = 70}, 12, 15});
        Play("wait 1.5\ntapnearest drops\nexpect drops == 0 5");
        return Owned().GetWallet()->coin - before;
    };
    const float plain = blow();
    EXPECT_EQ(pickUp(), 70);

    // Both plain readings are done by now; the adverts watched from here on change them for the
    // rest of the test.
    Play("tap homeBtn\nwait 1\ntap shop_ads\nawait itembaseMenu 5\nwait 2");
    for (const std::string title : {" Atk/Matk x2", " Gold x2"}) {
        Play("tap \"text=" + title + "\"\nawait advert_card 3\ngone advert_card");
        Play("wait 2\nwheel itembaseMenu/main_box_content -30\nwait 1");
    }
    Play("tap itembaseMenu/close_btn\nwait 1.5\ntap mainmenu/back\nwait 2.5");
    // A margin of 1 allows for rounding of the doubled blow.
    EXPECT_NEAR(blow(), 2 * plain, 1);
    EXPECT_EQ(pickUp(), 140);
}

TEST_F(BoostersTest, ABossBattleSwitchesOffAndHidesWhatPlaysForThePlayer) {
    EnterYard();
    OpenPanel();
    for (const char* key : {"autoAtk", "autoItem", "speedX2", "luckyBreak"}) Tap(key);
    ClosePanel();
    // Set while the panel is closed, so that opening it is what has to hide the buttons and switch
    // the boosters off.
    UI_BossMenu::IsBattlingBoss = true;
    OpenPanel();
    for (const std::string key : {"autoAtk", "autoItem", "speedX2"}) EXPECT_FALSE(Shown("extra_menu/" + key)) << key;
    EXPECT_FALSE(ProductAutoAtk::Instance()->isActive || ProductAutoItem::Instance()->isActive);
    EXPECT_EQ(Clock::TimeScale(), 1);
    // A lifted limit doesn't play for the player, so this one stays on.
    EXPECT_TRUE(LooksOn("luckyBreak"));
}

}  // namespace

}  // namespace gf
