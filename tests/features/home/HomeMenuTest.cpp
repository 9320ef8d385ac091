/*
 * Runs the home menu and what it opens as a player would, with taps and waits from the pilot
 * script, then compares labels, saved data and the wallet. Tests mostly enter the yard, bring the
 * player to a known state and only then open the home menu, since its labels are filled when it is
 * shown or reloaded. Two tests run once per language and save pictures under names that carry it.
 * Waits after taps let menus and lock screens finish before the next tap.
 */
#include "combat/drop/TakeItemManager.h"
#include "core/Define.h"
#include "data/gift/DbHelperGift.h"
#include "data/gift/TUserGift.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TWallet.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Files.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/device/Device.h"
#include "engine/object/Clock.h"
#include "features/home/HomeTest.h"
#include "features/worldmap/WorldMapIcon.h"
#include "field/camera/CameraController.h"
#include "inventory/InventoryManagerBase.h"
#include "online/ShareButton.h"
#include "rules/GiftSys.h"
#include "rules/PlayingData.h"
#include "rules/StoreHelper.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

// The parameter is the language code. It goes into options.language before the game is entered,
// and into the picture names so that the runs do not overwrite each other.
class HomeScreens : public HomeTest, public testing::WithParamInterface<std::string> {};

TEST_P(HomeScreens, EveryScreenOpensAndItsTextsFit) {
    options.language = GetParam();
    const auto look = [this](const std::string& name) { Play("fits\nshot home_" + name + "_" + GetParam() + ".png"); };
    Enter(MAPENUM::PUD_TOWN_1001);
    Play("tap extra_menu_btn\nwait 1\ntap autoItem\nwait 0.5");
    look("boosters");
    Play("tap extra_menu/close_btn\ngone extra_menu 2");
    OpenHome();
    look("menu");

    OpenFromHome("other_setting", "config_menu");
    for (const std::string tab : {"sound", "system", "game"}) {
        Play("tap " + tab + "_btn\nwait 0.5");
        look(tab);
    }
    Play("tap config_menu/close_btn\ngone config_menu 2");

    OpenFromHome("info_map", "worldmap_menu");
    look("levels");
    // Nothing is drawn over an icon's level: no other icon, the enlarged one of the current map included, nor the
    // arrow that points at it.
    const std::vector<ShownBox> drawn = Canvas::Shown();
    // Gives the position of an object's box in the list of shown boxes; a larger number means
    // drawn later, thus on top. A box that is not in the list gets the list's size, as find then
    // returns the end.
    const auto turnOf = [&drawn](const Object& object) {
        return std::ranges::find(drawn, object.Get<Box>().Get(), &ShownBox::box) - drawn.begin();
    };
    const auto icons = Below("worldmap_menu")->GetAllInChildren<WorldMapIcon>();
    // The arrow goes into the same list as the icons, so one loop checks both kinds of picture
    // against each level text.
    std::vector<Ref<Object>> pictures{Below("worldmap_menu/arrow")};
    for (const Ref<WorldMapIcon>& icon : icons) pictures.push_back(icon->object());
    for (const Ref<WorldMapIcon>& icon : icons) {
        const Ref<Object> level = icon->object().FindBelow("lv_text");
        if (!level) continue;
        for (const Ref<Object>& picture : pictures) {
            // An icon's own box may overlap its own level text, so that pair is left out. For the
            // others an overlap alone is harmless: it fails the test when the picture is also
            // drawn after the text.
            const bool covers = picture != icon->object() &&
                                picture->Get<Box>()->ScreenRect().Overlaps(level->Get<Box>()->ScreenRect());
            EXPECT_FALSE(covers && turnOf(*picture) > turnOf(*level))
                << picture->name() << " covers the level of " << EnumName(icon->map);
        }
    }
    Play("tap swap_info\nwait 0.5");
    look("ids");
    Play("tap worldmap_menu/close_btn\ngone worldmap_menu 2");

    OpenFromHome("gacha_group/btn", "gacha_menu");
    for (const std::string page : {"1", "2", "3"}) {
        Play("tap gacha_menu/" + page + "_btn\nwait 0.8");
        look("gacha" + page);
    }
    Play("tap gacha_menu/detail_btn\nwait 0.8");
    look("rates");
    Play("tap detail_group\ngone detail_group 2\ntap gacha_menu/close_btn\ngone gacha_menu 2");

    OpenFromHome("info_login", "login_bonus_menu");
    look("login");
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeScreens, testing::Values("en", "ja"));

TEST_F(HomeTest, AListOpensThoughHomeClosesUnderItsLockScreen) {
    EnterYard();
    OpenHome();
    Play("wait 1\ntap mainmenu/item\nawait lock_menu 1");
    // Hides the home menu while the lock screen is still up. The list must open all the same, and
    // the lock screen must go away, or the player would be stuck behind it.
    Below("mainmenu")->SetActive(false);
    Play("await itembaseMenu 3\ngone lock_menu 3");
}

TEST_F(HomeTest, ShowsTheCharacterThePurseAndWaitingGifts) {
    EnterYard();
    // Spends all but 1,234,567 coins, which gives a known balance whatever the player starts with.
    // The number is long enough to show both thousands separators.
    Owned().UseCoin(kWalletId, Owned().GetWallet()->coin - 1'234'567);
    StoreHelper::Instance()->GiveFreeGem(1500 - StoreHelper::Instance()->GetCurrentGem());
    OpenHome();
    PlayingData::Instance()->CurrentPlayerHP = 50;
    PlayingData::Instance()->CurrentPlayerMAXHP = 200;
    // The health values were set after the menu opened, so it is reloaded to show them: 50 of 200
    // fills the bar to 0.25.
    Hub().ReloadMainMenu();
    EXPECT_EQ(TextOf("mainmenu/coin_text"), "1,234,567");
    EXPECT_EQ(TextOf("mainmenu/gem_text"), "1,500");
    EXPECT_EQ(TextOf("mainmenu/level_text"), "Lv 1");
    EXPECT_EQ(TextOf("mainmenu/exp_group/text"), "0.00%");
    EXPECT_EQ(Part<Image>("mainmenu/hp_group/guage_img").fill, 0.25f);
    EXPECT_TRUE(Shown("mainmenu/gift/alert"));

    // Takes each waiting gift, so that the alert has no reason left to show after the next reload.
    for (const auto& gift : DbHelperGift::Instance()->GetTUserGiftList())
        DbHelperGift::Instance()->TakeGift(gift->giftId);
    // At the highest level there is no next level to measure progress against, so the text reads
    // MAX in place of a percentage.
    PlayingData::Instance()->CurrentPlayerLevel = Define::MAX_CHAR_LEVEL;
    Hub().ReloadMainMenu();
    EXPECT_FALSE(Shown("mainmenu/gift/alert"));
    EXPECT_EQ(TextOf("mainmenu/exp_group/text"), "MAX");
    Play("tap mainmenu/back\ngone mainmenu 2");
}

TEST_P(HomeScreens, APresentShowsInThePurseAtHomeOnceItsDialogHasClosed) {
    options.language = GetParam();
    EnterYard();
    Owned().UseCoin(kWalletId, Owned().GetWallet()->coin - 1'000);
    // Clears the gifts the player already has, which leaves the 500 coins added next as the one
    // present in the list.
    for (const auto& gift : DbHelperGift::Instance()->GetTUserGiftList())
        DbHelperGift::Instance()->TakeGift(gift->giftId);
    GiftSys::Instance()->AddGift("Pocket money", "", GIFT_TYPE::COIN, 500);
    OpenHome();
    OpenFromHome("gift", "itembaseMenu");
    Play("tap receieve_btn\nsee \"Coin x500\" 3\nwait 1\nshot home_present_" + GetParam() + ".png");
    // The wallet is paid before the dialog closes. The labels lag behind on purpose: they read
    // 1,000 while it is up and 1,500 once it has gone.
    EXPECT_EQ(Owned().GetWallet()->coin, 1'500);
    // The list shows its purse over the home menu's.
    const Ref<Object> list = UIManager::Instance()->uiRoot->GetInChildren<InventoryManagerBase>()->object();
    // Reads both purses at the moment of the call, so the same lambda serves before and after the
    // dialog closes.
    const auto purses = [&list] {
        return std::pair(TextOf("mainmenu/coin_text"), list->FindBelow("coin_text")->Get<Label>()->PlainText());
    };
    using Purses = std::pair<std::string, std::string>;
    EXPECT_EQ(purses(), Purses("1,000", "1,000")) << "while the dialog is up";
    Play("tap alert_menu/yes\ngone alert_menu 3\nwait 0.1");
    EXPECT_EQ(purses(), Purses("1,500", "1,500"));
}

TEST_F(HomeTest, OpensEveryListAndStore) {
    EnterYard();
    OpenHome();
    // Pairs a home button with the class that must serve its list. Several buttons share one
    // class, such as shop_gem and shop_gem2.
    const std::pair<std::string, std::string> tabs[] = {
        {"party", "InventoryCharacterManager"},      {"item", "InventoryItemManager"},
        {"equip", "InventoryEquipmentManager"},      {"card", "InventoryCardManager"},
        {"skill", "InventorySkillManager"},          {"gift", "InventoryGiftManager"},
        {"lib_mon", "InventoryLibCharacterManager"}, {"lib_eq", "InventoryLibEquipmentManager"},
        {"lib_card", "InventoryLibCardManager"},     {"info_news", "InventoryNewsManager"},
        {"shop_gem", "InventoryStoreManager"},       {"shop_gem2", "InventoryStoreManager"},
        {"shop_gold", "InventoryCoinStoreManager"},  {"shop_gold2", "InventoryCoinStoreManager"},
        {"shop_ads", "InventoryAdsStoreManager"},    {"shop_candy", "InventoryShopManager"},
    };
    for (const auto& [button, tab] : tabs) {
        OpenFromHome(button, "itembaseMenu");
        const InventoryManagerBase& opened = *UIManager::Instance()->uiRoot->GetInChildren<InventoryManagerBase>();
        // typeid on the dereferenced object gives its real class, not the base. The form of name()
        // depends on the compiler, so the class name is looked for within it.
        EXPECT_THAT(typeid(opened).name(), testing::HasSubstr(tab));
        // The old list has to be gone before the next button is tapped, or the search under uiRoot
        // could find it instead of the new one.
        Play("tap itembaseMenu/close_btn\ngone itembaseMenu 3\nwait 0.5");
    }
    // Reads the shop id left by the last entry of the table, shop_candy, so the order of the
    // entries matters here.
    EXPECT_EQ(TakeItemManager::ShopId, 6001);
    Play("tap char_group/char_preview/frame_img\nawait detailMenu 3");
}

TEST_F(HomeTest, AListOverHomeShowsItsBalancesOnHomesOwnAndInTheirOrder) {
    EnterYard();
    OpenHome();
    OpenFromHome("item", "itembaseMenu");
    const Ref<Object> list = UIManager::Instance()->uiRoot->GetInChildren<InventoryManagerBase>()->object();
    const Ref<Object> home = Below("mainmenu");
    const auto rectOf = [](const Ref<Object>& root, std::string_view name) {
        return root->FindBelow(name)->Get<Box>()->ScreenRect();
    };
    // The list's status row must keep clear of the character group, while its gem and coin buttons
    // must lie over those of the home menu. A player then sees one set of balances in one place.
    EXPECT_FALSE(rectOf(list, "top_userstatus").Overlaps(rectOf(home, "char_group"))) << "the name row";
    EXPECT_TRUE(rectOf(list, "gem_btn").Overlaps(rectOf(home, "gems")));
    EXPECT_TRUE(rectOf(list, "coin_btn").Overlaps(rectOf(home, "coins")));
}

TEST_F(HomeTest, TheFreeGachaDrawsOnceForAWatchedAdvert) {
    EnterYard();
    OpenHome();
    const size_t stacks = Owned().GetAllItem().size();
    // The balance is remembered by the script before the tap and compared after the reveal opens,
    // which proves that the advert paid for the draw and no gems were spent.
    Play("remember gems\ntap free_gacha\nwait 0.5");
    Answer("yes");
    WatchAdvert();
    Play("await openitem 5\nexpect gems == $gems");
    EXPECT_EQ(Owned().GetAllItem().size(), stacks);  // The box is opened, not kept.
}

TEST_F(HomeTest, TheArenaCostsTwoThousandCoins) {
    EnterYard();
    // Leaves 1999 coins, one below the fee. The player agrees to enter, declines the next dialog,
    // and both the coins and the map must be unchanged.
    Owned().UseCoin(kWalletId, Owned().GetWallet()->coin - 1999);
    OpenHome();
    Play("tap mainmenu/arena");
    Answer("yes");
    Answer("no");
    Play("expect coins == 1999\nexpect map == 1001");

    // Spending minus one coin adds one, which makes 2000. Entry now succeeds and takes the balance
    // to exactly 0.
    Owned().UseCoin(kWalletId, -1);
    Play("tap mainmenu/arena");
    Answer("yes");
    Play("expect map == 100104 10\nexpect coins == 0");
}

TEST_F(HomeTest, OnlineOnlyEntriesRefuseWithoutANetwork) {
    EnterYard();
    OpenHome();
    // The network is cut after the home menu has opened, so each entry has to notice it at the
    // moment of the tap.
    Device::SetNetworkReachable(false);
    for (const std::string button : {"gacha_group/btn", "info_login", "free_gacha"}) {
        SCOPED_TRACE(button);
        Play("wait 1\ntap mainmenu/" + button);
        // The free draw asks a question first, and the connection message follows its answer. The
        // other two entries show the message straight away.
        if (button == "free_gacha") Play("wait 0.5"), Answer("yes");
        Play("see \"internet connection\" 3");
        Answer("yes");
        EXPECT_FALSE(Shown("gacha_menu") || Shown("login_bonus_menu"));
    }
}

TEST_F(HomeTest, SettingsActAtOnceAndSurviveARestart) {
    const struct {
        std::string tab, key;
        // A pointer to member lets one table row read the same switch from both the saved data and
        // the untouched defaults.
        bool PlayingDataSave::* saved;
    } switches[] = {
        {"game", "dmgshow", &PlayingDataSave::DmgShow},      {"game", "eff", &PlayingDataSave::EffOn},
        {"game", "camerazoom", &PlayingDataSave::ZoomOn},    {"game", "mon", &PlayingDataSave::MonX2},
        {"game", "autoegg", &PlayingDataSave::EggOn},        {"game", "takeallitem", &PlayingDataSave::autoTakeItemAll},
        {"system", "framerate", &PlayingDataSave::HFrameOn}, {"system", "vibrate", &PlayingDataSave::Vibrate},
        {"sound", "jump", &PlayingDataSave::jumpse},         {"sound", "atk", &PlayingDataSave::atkse},
        {"sound", "item", &PlayingDataSave::itemse},
    };
    // A default-built save holds the starting value of each switch, so the test relies on the
    // player beginning with those defaults.
    const PlayingDataSave before;
    const auto openSettings = [this] {
        OpenHome();
        OpenFromHome("other_setting", "config_menu");
    };
    // Run twice, once right after the taps and once after the restart. The second run can succeed
    // only if the changes were stored and applied again.
    const auto expectAllChanged = [&] {
        for (const auto& s : switches) {
            EXPECT_NE(Saved().*s.saved, before.*s.saved) << s.key;
            EXPECT_NE(Part<CommonButton>("config_menu/" + s.key + "/btn").IsActived(), before.*s.saved) << s.key;
        }
        // A tap lands in the middle of the slider, hence about 0.5; the tolerance allows for pixel
        // rounding.
        for (const char* slider : {"bgm/slider", "se/slider"}) EXPECT_NEAR(Part<Slider>(slider).value(), 0.5f, 0.02f);
        // The zoom switch has been flipped by now, so the camera is expected to have the size for
        // the opposite of its default: 24 if it began on, 14 if it began off.
        EXPECT_EQ(CameraController::camfixSize, before.ZoomOn ? 24 : 14);
        EXPECT_EQ(Clock::TargetFrameRate(), 40);
    };
    // Everything in the callback belongs to an earlier visit. The code after it starts again from
    // the title's start button.
    EarlierVisit([&] {
        EnterYard();
        openSettings();
        for (const auto& s : switches) {
            Play("tap " + s.tab + "_btn\nwait 0.5\ntap config_menu/" + s.key + "/btn\nwait 0.5");
        }
        Play("tap bgm/slider\ntap se/slider");
        expectAllChanged();
        Play("tap config_menu/close_btn\ngone config_menu 2");
        // The menu was closed on the sound tab, and must come back on the game tab.
        OpenFromHome("other_setting", "config_menu");
        EXPECT_TRUE(Shown("config_menu/game_group"));
    });
    Play("await start_btn");
    GiftSys::Instance()->CheckGift();  // Or the login board would cover the field.
    Play("include steps/continue.play\nwait 3");
    openSettings();
    expectAllChanged();
}

TEST_F(HomeTest, ANewLanguageRelabelsAtOnceAndIsWrittenAtOnce) {
    EnterYard();
    Play("tap quest_view_btn\nawait quest_view/q1");
    const std::string questInEnglish = TextOf("quest_view/q1/title");
    // Opens the booster menu once in English, so that showing it again at the end proves that a
    // menu built earlier is relabelled too.
    Play("tap extra_menu_btn\nsee Boosters\nwait 1\ntap extra_menu/close_btn\ngone extra_menu");
    OpenHome();
    OpenFromHome("other_setting", "config_menu");
    Play("tap system_btn\nwait 0.5\ntap jpn\nwait 0.5");
    EXPECT_EQ(TextOf("config_menu/lang/label"), "言語");
    EXPECT_EQ(TextOf("config_menu/window_title"), "設定");
    EXPECT_EQ(TextOf("mainmenu/party/text"), "チーム");
    EXPECT_EQ(TextOf("mainmenu/gacha_name_text"), "あまい伝説のたまご");
    EXPECT_NE(TextOf("quest_view/q1/title"), questInEnglish);
    EXPECT_TRUE(Shown("config_menu/system_group"));
    // Loads the save again from storage. A language that had changed in memory alone would be lost
    // here.
    PlayingDataSaveManager::Instance()->Load();
    EXPECT_EQ(Saved().lang, LANGUAGE::JPN);
    Hub().ShowExtraOption();
    Play("see ブースター 2");
}

TEST_F(HomeTest, TheFirstShareOfADayEarnsAGift) {
    EnterYard();
    Below("share_btn")->SetActive(true);
    const size_t gifts = DbHelperGift::Instance()->GetGiftIdList().size();
    EXPECT_TRUE(Shown("share_btn_gem_img"));
    // The first share raises the gift count by one. The second must leave it at the same gifts +
    // 1, and the gem picture stays hidden both times.
    for (int share = 0; share < 2; ++share) {
        Play("wait 0.5\ntap share_btn\nawait screen_shot 1\ngone screen_shot 1\nwait 0.2");
        EXPECT_EQ(DbHelperGift::Instance()->GetGiftIdList().size(), gifts + 1);
        EXPECT_FALSE(Shown("share_btn_gem_img"));
    }
    // file_size throws when the file does not exist, so this covers a missing picture as well as
    // one that is nearly empty.
    EXPECT_GT(std::filesystem::file_size(ShareButton::imagePath()), 1000u);
}

}  // namespace

}  // namespace gf
