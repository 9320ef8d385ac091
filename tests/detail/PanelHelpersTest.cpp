/*
 * Checks the helpers that build a panel's buttons and control its size and scrolling, using small
 * layouts written in the test.
 */
#include "detail/InventoryHelper.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "support/MenuTest.h"

namespace gf {
namespace {

using PanelHelpers = MenuTest;

TEST_F(PanelHelpers, AnInactiveButtonIsDeafAndSaysSo) {
    const Ref<Object> row = Show("{row: {HorizontalLayout: {}}}")->Find("row");
    int clicks = 0;
    // The active button is made first, so child 1 is the inactive one with the other label. Both
    // are tapped below and only one click may count.
    for (const bool isActive : {true, false}) {
        CommonMenuHelper::InitCommonBtn(row, "On", [&] { ++clicks; }, {}, isActive, "Off");
    }
    RunFrames(2);
    for (const Ref<Object>& button : row->Children()) Tap(button->Get<Box>()->ScreenRect().Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(row->Child(1)->GetInChildren<Label>()->text(), "Off");
}

TEST_F(PanelHelpers, APanelGrowsByStepsFillsTheScreenAndIsFrozenAtItsTop) {
    Show(
        "{panel: {include: shared/list, Box: {size: 80}, LayoutElement: {preferredHeight: 100},"
        " children: {content: {children: {tall: {Box: {height: 900}}}}}}}");
    const Ref<ScrollView> view = Find<ScrollView>("panel");
    overlays->StartRoutine(InventoryHelper::ChangePreferSize(view->object(), 117, false));
    // The height rises by 8 for each frame from 100 and is held at the target: 108, 116, then 117
    // and not 124. The first step is already made when the routine starts.
    for (const float height : {108, 116, 117, 117}) {
        EXPECT_EQ(Find<LayoutElement>("panel")->preferredHeight, height);
        RunFrames();
    }

    CommonMenuHelper::SetDetailToFullScreen(view->object(), 30);
    // Scrolled away first, so the final position of 0 shows that stopping also returns the content
    // to its top.
    view->ScrollToBottom();
    overlays->StartRoutine(CommonMenuHelper::StopScroll(view->object()));
    RunFrames(3);
    EXPECT_NEAR(view->box().ScreenRect().y, 30, 0.01f);
    EXPECT_NEAR(view->box().size().y, 473.33f, 0.01f);
    EXPECT_EQ(view->box().size().x, 300);
    EXPECT_FALSE(view->vertical);
    EXPECT_EQ(view->content->anchoredPosition().y, 0);
}

}  // namespace
}  // namespace gf
