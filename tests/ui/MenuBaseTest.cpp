/*
 * Opens and closes menus at awkward moments and checks that they end up fully shown or fully gone.
 * The fixture counts the callbacks of Open and Close, so a lost or repeated one shows up as a
 * wrong total. Later tests cover the checks that tell the game a menu is in the way, and a menu
 * with tabs that wraps round at its ends. The waits are tuned to the menus' animations and
 * throttles, so a change to those times can break these tests.
 */
#include "core/ExClass.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/device/Device.h"
#include "engine/object/ComponentTable.h"
#include "online/InternetStatus.h"
#include "support/MenuTest.h"
#include "ui/button/CommonButton.h"
#include "ui/menu/UIManager.h"
#include "ui/menu/UI_SwapMenuCore.h"

namespace gf {
namespace {

class MenuBase : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        menu = Show("{menu: {include: shared/window, UI_ManagerCore: {PlaySoundOnOpen: true, openSound: nonsense}}}")
                   ->Find("menu")
                   ->Get<UI_ManagerCore>();
    }

    void Open() {
        // The menu is switched on before Open is called, since an earlier close has left it
        // inactive.
        ExClass::On(menu);
        menu->Open([this] { ++opened; });
    }
    void Close() {
        menu->Close([this] { ++closed; });
    }
    // The alpha must be exactly 1, so a menu that is still fading does not count as visible.
    bool IsVisible() const { return IsShown("menu") && Find<CanvasGroup>("menu/main_box")->alpha == 1; }

    Ref<UI_ManagerCore> menu;
    int opened = 0, closed = 0;
};

// A single round that sticks or loses a callback breaks either an assertion or the final counts.
// Opening gets 36 frames and closing 27.
TEST_F(MenuBase, OpensAndClosesAHundredTimesWithoutSticking) {
    for (int round = 0; round < 100; ++round) {
        Open();
        RunSeconds(0.6f);
        ASSERT_TRUE(IsVisible()) << round;
        Close();
        RunSeconds(0.45f);
        ASSERT_FALSE(IsShown("menu")) << round;
    }
    EXPECT_EQ(opened, 100);
    EXPECT_EQ(closed, 100);
}

TEST_F(MenuBase, AnEarlyCloseIsIgnoredButStillThrottlesTheNext) {
    Open();
    // The closes come 0.3 and 0.8 seconds after the opening. The first is too early. The second
    // would be late enough, but it follows the ignored one by just 0.5 seconds and is dropped as
    // well.
    for (const float wait : {0.3f, 0.5f}) {
        RunSeconds(wait);
        Close();
    }
    // Now 0.6 seconds have passed since the last attempt, so the next close works and is the one
    // that gets counted.
    RunSeconds(0.6f);
    EXPECT_TRUE(IsVisible());
    Close();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("menu"));
    EXPECT_EQ(closed, 1);
}

TEST_F(MenuBase, OpeningAtAnyFrameOfAClosingLeavesItOpen) {
    // Each round reopens the menu at a different frame of its closing. After the first round the
    // menu is already open at the first Open, which must still call back.
    for (int frames = 2; frames < 20; ++frames) {
        Open();
        RunSeconds(1.1f);
        Close();
        RunFrames(frames);
        Open();
        RunSeconds(1);
        ASSERT_TRUE(IsVisible()) << frames;
    }
    // The closing callback itself may open the menu again.
    menu->Close([this] { Open(); });
    RunSeconds(1);
    EXPECT_TRUE(IsVisible());
    // 18 rounds with two openings each, and one more from the callback, make 37.
    EXPECT_EQ(opened, 37);
}

TEST_F(MenuBase, AnOnlineOnlyMenuSaysWhyItStaysShut) {
    menu->SwitchToOnlineOnlyMode();
    Device::SetNetworkReachable(false);
    Open();
    RunSeconds(1);
    EXPECT_THAT(TextOf("desc"), testing::HasSubstr("internet connection"));
    // Dismisses the first dialog so that the next text read is that of the second.
    Tap("yes");

    Device::SetNetworkReachable(true);
    InternetStatus::Instance()->oldversion = true;
    Open();
    RunSeconds(1);
    EXPECT_THAT(TextOf("desc"), testing::HasSubstr("new version"));
    EXPECT_FALSE(IsShown("menu"));
    EXPECT_EQ(opened, 0);
    // Removes the override, which would otherwise carry over into later tests.
    Device::SetNetworkReachable(std::nullopt);
}

TEST_F(MenuBase, OnlyListedMenusBlockAndOneThatVanishesIsForgotten) {
    Open();
    RunSeconds(1);
    // The plain menu is open but does not block. The alert below does.
    EXPECT_FALSE(UI_ManagerCore::IsOnUi());

    overlays->ShowAlert("Wait");
    RunSeconds(1);
    EXPECT_TRUE(UI_ManagerCore::IsOnUi());
    RunSeconds(4.1f);
    EXPECT_TRUE(UI_ManagerCore::IsOnUi());
    // Hides the alert behind the manager's back, without closing it. The block has to lift by
    // itself within the next 4.1 seconds, though the same wait above did not end it while the
    // alert was shown.
    Object::FindActive("alert_menu")->SetActive(false);
    RunSeconds(4.1f);
    EXPECT_FALSE(UI_ManagerCore::IsOnUi());
}

TEST_F(MenuBase, TheFieldResumesASecondAfterTheLastMenuHasGone) {
    const auto ui = Spawn("{Canvas: {}, ObjectPart: {}, UIManager: {}, children: {ui_root: {}}}")->Get<UIManager>();
    const auto secondsHeld = [&] {
        int frames = 0;
        // The cap of 600 frames ends the loop when the field is never released, so a result of 10
        // means it is still held.
        for (; ui->IsOnGui() && frames < 600; ++frames) RunFrames();
        return frames / 60.f;
    };
    RunFrames();
    EXPECT_NEAR(secondsHeld(), 1.1f, 0.05f);

    // Any child of uiRoot counts as an open menu, even this bare object.
    const Ref<Object> tab = Object::Create("tab", ui->uiRoot);
    RunSeconds(0.15f);
    EXPECT_EQ(secondsHeld(), 10);
    tab->DestroyNow();
    EXPECT_NEAR(secondsHeld(), 1, 0.05f);
    // Holds the field for a set time with no menu present.
    ui->AcitveOnGuiSec(5);
    EXPECT_NEAR(secondsHeld(), 5, 0.05f);
}

class PagedMenu : public UI_SwapMenuCore {
public:
    int pages = 0;

protected:
    Routine InitFnCore() override {
        // Continues from maxIndex, so tabs that are already set up are not added again while that
        // count stands.
        for (; maxIndex < pages; ++maxIndex) TabButton(tabbtn[maxIndex], maxIndex);
        co_return;
    }
};

TEST_F(MenuBase, TabsTurnInARingAndTheBackdropFollows) {
    // The type must be registered before the template below names it.
    COMPONENT_TYPE(PagedMenu);
    // The menu starts inactive, so the lookup has to include inactive objects.
    const auto paged = Show(R"({paged: {
        active: false, ObjectPart: {}, PagedMenu: {bgMoveTime: 0.2, toIndex: [0, -80, -160, -240, -320]},
        children: {
          'gachabg${item}': {each: [1, 2, 3, 4], Box: {}},
          '${item}_content': {each: [1, 2, 3, 4, 5], VerticalLayout: {}, ObjectAnimation: {AnimationTime: 0.2}},
          tab_btn_group: {ButtonGroup: {}, HorizontalLayout: {}, Box: {at: top, height: 30},
                          children: {'${item}_btn': {each: [1, 2, 3, 4, 5], include: shared/tab}}},
          '${key}_btn': {each: [{key: prev, at: left}, {key: next, at: right}, {key: close, at: bottom}],
                         include: shared/button, Box: {at: $at}}}}})")
                           ->GetInChildren<PagedMenu>(Inactive::Include);
    const auto open = [&](int pages) {
        paged->pages = pages;
        ExClass::On(paged);
        paged->Open();
        RunSeconds(1.2f);
    };
    // Joins the numbers of the visible pages, so two pages shown at once would read "23" and fail.
    const auto shownPages = [] {
        std::string numbers;
        for (const char* n : {"1", "2", "3", "4", "5"}) numbers += IsShown(n + std::string("_content")) ? n : "";
        return numbers;
    };

    // The index counts from zero, so 1 opens page 2.
    paged->overrideInitIndexSwap = 1;
    open(3);
    EXPECT_EQ(shownPages(), "2");
    EXPECT_FALSE(IsShown("4_btn"));
    // From page 2 the steps go forward to 3, wrap to 1, jump to 2 and 1 by their tabs, and wrap
    // back to 3.
    for (const auto& [button, page] :
         {std::pair("next_btn", "3"), {"next_btn", "1"}, {"2_btn", "2"}, {"1_btn", "1"}, {"prev_btn", "3"}}) {
        Tap(button);
        Tap("next_btn");  // Dropped: the switch is still running.
        RunSeconds(0.4f);
        EXPECT_EQ(shownPages(), page);
        EXPECT_TRUE(Find<CommonButton>(page + std::string("_btn"))->isClick_buttonGroup);
    }
    // Page 3 stands for -160 in toIndex. The fourth backdrop layer moves the full distance and the
    // first an eighth of it, -20.
    EXPECT_EQ(Find<Box>("gachabg1")->anchoredPosition().x, -20);
    EXPECT_EQ(Find<Box>("gachabg4")->anchoredPosition().x, -160);

    Tap("paged/close_btn");
    RunSeconds(0.5f);
    // With no pages the previous button has nowhere to go, and page 1 must stay shown.
    open(0);
    Tap("prev_btn");
    RunSeconds(0.4f);
    EXPECT_EQ(shownPages(), "1");
}

}  // namespace
}  // namespace gf
