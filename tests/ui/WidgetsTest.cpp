/*
 * Exercises the pager, scrolling lists, slides, stepped fades, safe areas and colour parsing, one
 * at a time. The list tests share one layout, and their expected offsets follow from its sizes, so
 * a change to the row height, spacing or view height changes those numbers too. Taps and drags go
 * through the pointer, as a player's would.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/MenuTest.h"
#include "ui/button/CommonButton.h"
#include "ui/widget/CanvasSafeAreaManager.h"
#include "ui/widget/PagerManager.h"
#include "ui/widget/ScrollRectControlHelper.h"

namespace gf {
namespace {

class Widgets : public MenuTest {
protected:
    /// Rows of 40, 4 apart, with 6 above and below them, in a view of 200.
    static Ref<ScrollView> ShowList(const std::string& rows) {
        Show("{list: {include: shared/list, Box: {size: 200}, children: {content: {children: {'row${item}': {each: " +
             rows + ", include: shared/button, Box: {size: [~, 40]}}}}}}}");
        ScrollRectControlHelper::LockScroll(Object::FindActive("list"));
        // The frames let the layout place the rows before a test measures them.
        RunFrames(2);
        return Find<ScrollView>("list");
    }
    static float Scrolled() { return Find<Box>("content")->anchoredPosition().y; }
    // Drags up by 60 in three steps and leaves the pointer down, so the caller has to release it.
    static void DragUp() {
        for (Down({150, 200}); const float y : {220, 240, 260}) Move({150, y});
        RunFrames(2);
    }
};

TEST_F(Widgets, ThePagerHandsOverEachPageOnce) {
    Show("{pager: {include: shared/pager}}");
    const Ref<PagerManager> pager = Find<PagerManager>("pager");
    std::vector<size_t> pages;
    pager->pageChangeAction = [&](const PagerManager::Records& page) { pages.push_back(page.size()); };
    const auto load = [&](int count) {
        pager->currentData.resize(count);
        pager->DoPage(PagerManager::SETTING::RESETDATA);
        RunFrames();
    };

    load(65);
    // The 65 records make pages of 30, 30 and 5. The first and last of these taps ask for the page
    // already shown and must not hand it over again.
    for (const char* control : {"page_first", "page_right", "page_last", "page_right"}) Tap(control);
    // While the pager is busy, a tap is dropped and the page number stays.
    pager->processing = true;
    Tap("page_left");
    EXPECT_EQ(TextOf("page_number"), "3 / 3");
    // Page 3 no longer exists with 31 records, so the pager falls back to page 2 with its single
    // record.
    load(31);
    EXPECT_EQ(TextOf("page_number"), "2 / 2");
    load(30);
    // One page needs no page number.
    EXPECT_FALSE(IsShown("page_number"));
    load(0);
    EXPECT_THAT(pages, testing::ElementsAre(30, 30, 5, 1, 30, 0));
}

TEST_F(Widgets, AListOfButtonsScrollsByDraggingAndToAChild) {
    using enum ScrollRectControl::ScrollRectPosition;
    const Ref<ScrollView> list = ShowList("[0, 1, 2, 3, 4, 5, 6, 7, 8, 9]");
    // Row 5 begins at 6 + 5 * 44 = 226. At the top it keeps the margin of 6, giving 220. In the
    // middle its upper edge sits at half the view, 226 - 100 = 126. At the bottom it ends at 266,
    // plus 6, minus 200, giving 72.
    for (const auto& [place, scrolled] : {std::pair(top, 220), {middle, 126}, {bottom, 72}}) {
        ScrollRectControlHelper::FocusOnChildIndex(list, 5, place);
        RunSeconds(0.3f);
        EXPECT_NEAR(Scrolled(), scrolled, 0.01f);
    }
    DragUp();
    // From 72 the list follows the last two steps of 20. The first step goes into starting the
    // drag.
    EXPECT_NEAR(Scrolled(), 112, 1);
    Up({150, 260});
}

TEST_F(Widgets, ASlowSwipeIsNoLongPress) {
    ShowList("[0, 1, 2, 3, 4, 5, 6, 7, 8, 9]");
    int longPresses = 0;
    Find<CommonButton>("row3")->pointerDownAction = [&] { ++longPresses; };
    Vec2 point = CentreOf("row3");
    // Moves by 2 at a time until the list has scrolled 60. The limit of 400 ends the loop if it
    // never scrolls.
    for (Down(point); Scrolled() < 60 && point.y < 400; Move(point)) point.y += 2;
    // Longer than a long press needs, but the press already belongs to the scrolling.
    RunSeconds(1);
    Up(point);
    EXPECT_EQ(longPresses, 0);
    Tap("row3", 0.5f);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(Widgets, AListThatFitsStaysAtItsTop) {
    // Four rows take 6 + 4 * 40 + 3 * 4 + 6 = 184, less than the view of 200.
    ShowList("[0, 1, 2, 3]");
    DragUp();
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    Up({150, 260});
}

TEST_F(Widgets, RowsFadeAndGoDeafAsTheyLeaveTheTop) {
    const Ref<ScrollView> list = ShowList("[0, 1, 2, 3, 4, 5, 6, 7, 8, 9]");
    ScrollRectControlHelper::LockAndFadeTop(list, 0, 0.5f);
    RunFrames(3);
    list->content->SetAnchoredPosition(
        {0, 19.5f});  // Three quarters of the 26 from the first row's middle to the edge.
    RunFrames(2);
    // 19.5 of 26 leaves a quarter of the alpha, and at that point the row no longer takes the
    // pointer. The middle of the next row is still 50.5 below the edge, so it stays opaque.
    EXPECT_NEAR(Find<CanvasGroup>("row0")->alpha, 0.25f, 0.01f);
    EXPECT_FALSE(Find<CanvasGroup>("row0")->takesPointer);
    EXPECT_EQ(Find<CanvasGroup>("row1")->alpha, 1);
}

TEST_F(Widgets, SlidesTakeTurnsAndLabelsReadTheTextTable) {
    Show(
        "{slides: {ChildSlider: {}, children: {'${item}': {each: [UI_Coin, UI_Gem], include: shared/label,"
        "with: {textId: $item}, CanvasGroup: {}}}}}");
    RunSeconds(0.5f);
    for (const char* text : {"Coins", "Gems", "Coins"}) {
        const auto shown = Object::FindActive("slides")->GetAllInChildren<Label>();
        // Inactive children are not found, so one label means that one slide is showing.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->text(), text);
        RunSeconds(3);
    }
}

TEST_F(Widgets, SteppedFadesObeyTheCapsInNames) {
    const Ref<Object> actor = Spawn("{children: {'${item}': {each: [body, shadow, fade30], SpriteRenderer: {}}}}");
    WindowsManager::Instance()->FadeInSpriteRenderer(actor);
    EXPECT_EQ(Find<SpriteRenderer>("body")->color.a, 0.15f);
    RunSeconds(0.9f);
    // The name sets the highest alpha: "shadow" stops at 0.5 and "fade30" at 0.3.
    for (const auto& [name, alpha] : {std::pair("body", 1.f), {"shadow", 0.5f}, {"fade30", 0.3f}}) {
        EXPECT_EQ(Find<SpriteRenderer>(name)->color.a, alpha) << name;
    }

    bool ended = false;
    WindowsManager::Instance()->FadeOut(actor, 0.25f, [&] { ended = true; }, true);
    // Losing a part in the middle of the fade must stop neither the callback nor the removal of
    // the actor.
    actor->Find("body")->Destroy();
    RunSeconds(0.6f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(actor);
}

TEST_F(Widgets, OnlyTheOldestSafeAreaReportsAResizedWindow) {
    int first = 0, second = 0;
    const Ref<Object> older = Spawn("{Canvas: {}, CanvasSafeAreaManager: {}}");
    older->Get<CanvasSafeAreaManager>()->onResolutionChange = [&] { ++first; };
    Spawn("{Canvas: {}, CanvasSafeAreaManager: {}}")->Get<CanvasSafeAreaManager>()->onResolutionChange = [&] {
        ++second;
    };
    const float before = Screen::pixelsPerUnit;
    // The older one reports the first change and is then destroyed. The second change falls to the
    // newer one, so each counts one.
    for (const float scale : {2.f, 3.f}) {
        Screen::pixelsPerUnit = scale;
        RunFrames(2);
        if (older) older->DestroyNow();
    }
    // The scale is global, so it is put back before anything is checked.
    Screen::pixelsPerUnit = before;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(Widgets, HexColoursReadSixDigitsAndAnAlphaOnlyFromEight) {
    const struct {
        const char* hex;
        Color color;
    } cases[] = {
        {"#FF0000", Color::FromBytes(255, 0, 0, 255)},           {"ffffff", Color::FromBytes(255, 255, 255, 255)},
        {"0x12345680", Color::FromBytes(0x12, 0x34, 0x56, 128)}, {"#ABCDEF8", Color::FromBytes(0xab, 0xcd, 0xef, 255)},
        {"#ABCDEF808", Color::FromBytes(0xab, 0xcd, 0xef, 255)},
    };
    // Eight digits end in the alpha, so 80 gives 128. Seven or nine digits still give the first
    // six as colour, with full alpha.
    for (const auto& c : cases) EXPECT_EQ(WindowsManager::hexToColor(c.hex), c.color) << c.hex;
}

}  // namespace
}  // namespace gf
