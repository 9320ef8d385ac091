/*
 * Checks where boxes end up on the screen, how layouts follow changes to their children and text,
 * and how text is broken into lines and tagged letters. Most tests build a tree from text with
 * Show, change something, run frames and read a box back as rounded x, y, width and height, with y
 * growing upwards. Layout is lazy: it is redone after a change, by a frame or by LayOutNow, and
 * otherwise left alone.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LineLayout.h"
#include "support/CanvasTest.h"

namespace gf {
namespace {

using testing::ElementsAreArray;

class Layouts : public CanvasTest {
protected:
    /// "x y width height" on the screen.
    std::string Place(std::string_view name) const {
        const Rect r = Find<Box>(name)->ScreenRect();
        return fmt::format("{} {} {} {}", RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width), RoundToInt(r.height));
    }
};

TEST_F(Layouts, ABoxLiesWhereItsSettingsSay) {
    // All lie in a panel of 200 by 100. Four margins run left, top, right, bottom, so the second
    // case is 200 - 1 - 3 = 196 wide and starts 4 up. In the fifth, x is 200 - 40 - 6 - 4 = 150. A
    // pivot alone does not move a box.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "0 0 200 100"},
        {"{margin: [1, 2, 3, 4]}", "1 4 196 94"},
        {"{size: 20, pivot: 0}", "90 40 20 20"},
        {"{at: top, height: 30, margin: [10, 5]}", "10 65 180 30"},
        {"{at: bottomRight, size: [40, 10], margin: 6, offset: [-4, 2]}", "150 8 40 10"},
        {"{area: [0.5, 0, 0.25, 1]}", "100 0 50 100"},
    };
    for (const auto& [settings, place] : cases) {
        Show("{panel: {Box: {at: bottomLeft, size: [200, 100]}, children: {group: {children: {it: {Box: " + settings +
             "}}}}}}");
        EXPECT_EQ(Place("it"), place) << settings;
    }
}

TEST_F(Layouts, ABoxMovedByItsObjectStaysThereAndSoDoesItsCopy) {
    Show("{it: {Box: {at: bottomLeft, size: 10, offset: 5}}}");
    Find<Box>("it")->MoveToScreen({70, 80});
    RunFrames();
    // The copy must take the place the box was moved to, not the offset of 5 it was made with.
    canvas->Find("it")->Clone(canvas);
    EXPECT_EQ(Place("it"), "70 80 10 10");
    EXPECT_EQ(Place("it(Clone)"), "70 80 10 10");
}

// Padding leaves 190 of the 200. The icon takes 20 and two gaps take 20, so 150 is shared 1 to 2
// as 50 and 100. The inactive child and the ignored one get neither width nor a gap, and the
// ignored one fills the whole row, padding included.
TEST_F(Layouts, ARowSharesWhatItsFixedChildrenLeave) {
    Show(R"({row: {Box: {at: bottomLeft, size: [200, 40]}, HorizontalLayout: {padding: 5, spacing: 10}, children: {
        icon: {Box: {size: 20}}, off: {active: false, Box: {size: 20}}, back: {LayoutElement: {ignore: true}},
        one: {LayoutElement: {flex: 1}}, two: {LayoutElement: {flex: 2}}}}})");
    EXPECT_EQ(Place("icon"), "5 10 20 20");
    EXPECT_EQ(Place("one"), "35 5 50 30");
    EXPECT_EQ(Place("two"), "95 5 100 30");
    EXPECT_EQ(Place("back"), "0 0 200 40");
}

TEST_F(Layouts, APanelFollowsTheTextAndGridWithinIt) {
    Show(R"({panel: {Box: {at: bottomLeft, width: 54}, VerticalLayout: {padding: 2}, FitContent: {}, children: {
        words: {Label: {text: あいうえお, size: 10, lineSpacing: 1}},
        grid: {GridLayout: {cell: 20, spacing: 2}, children: {a: {}, b: {}, c: {}}}}}})");
    // Inside the padding 50 is left: five letters of 10 fill one line, and the grid fits two
    // columns (42) but not three (64). The height is 2 + 10 + 42 + 2 = 56.
    EXPECT_EQ(Place("panel"), "0 0 54 56");
    EXPECT_EQ(Place("c"), "6 2 20 20");

    int resizes = 0;
    // Set after the first layout, so only later changes count.
    Find<Box>("panel")->onResized = [&] { ++resizes; };
    Find<Label>("words")->SetText("あいうえおか");
    RunFrames(3);
    // The sixth letter starts a second line, which adds 10.
    EXPECT_EQ(Place("panel"), "0 0 54 66");
    Find<GridLayout>("grid")->columns = 1;
    // Asking the innermost box is enough to bring the panel above it up to date, with no frame
    // between. Three rows make the grid 64 high: 2 + 20 + 64 + 2 = 88.
    Find<Box>("c")->LayOutNow();
    EXPECT_EQ(Place("panel"), "0 0 54 88");
    // One for each change of size, not one for each frame.
    EXPECT_EQ(resizes, 2);
}

TEST_F(Layouts, ChildrenStayPutWhileNothingChangesOrTheLayoutIsOff) {
    Show(R"({row: {Box: {at: bottomLeft, size: [100, 10]}, HorizontalLayout: {align: left}, children: {
        a: {Box: {width: 30}}, b: {Box: {width: 30}}}}})");
    // The row had put b at 30, and the 5 is counted from there. Nothing the row depends on has
    // changed, so the next frames leave the shift alone.
    Find<Box>("b")->SetAnchoredPosition({5, 0});
    RunFrames(2);
    EXPECT_EQ(Place("b"), "35 0 30 10");

    Find<HorizontalLayout>("row")->SetEnabled(false);
    canvas->FindBelow("a")->Destroy();
    RunFrames(2);
    EXPECT_EQ(Place("b"), "35 0 30 10");
    Find<HorizontalLayout>("row")->SetEnabled(true);
    RunFrames();
    // Switching the layout on lays the row out afresh: a is gone, and the shift made by hand goes
    // too.
    EXPECT_EQ(Place("b"), "0 0 30 10");
}

TEST_F(Layouts, ABoxSeesThePartsAddedToItsObjectAndThoseRemoved) {
    Show(R"({row: {Box: {at: bottomLeft, size: [100, 10]}, children: {
        a: {Box: {width: 30}}, b: {Box: {width: 30}, LayoutElement: {ignore: true}}}}})");
    canvas->FindBelow("row")->Add<HorizontalLayout>()->align = Align::left;
    RunFrames();
    EXPECT_EQ(Place("a"), "0 0 30 10");
    // Ignored by the row, b stays in the middle: (100 - 30) / 2 = 35.
    EXPECT_EQ(Place("b"), "35 0 30 10");

    Find<LayoutElement>("b")->DestroyComponent();
    EXPECT_NE(Find<Box>("b")->parts().element, nullptr);  // Until the end of the frame.
    // Two frames, as the element goes only at the end of the first.
    RunFrames(2);
    EXPECT_EQ(Place("b"), "30 0 30 10");
    EXPECT_EQ(Find<Box>("b")->parts().element, nullptr);
}

// Parent must be right after each change above the box, including boxes that come and go on
// objects between, and mostly before any frame has run.
TEST_F(Layouts, ABoxFindsTheBoxAboveItWhateverChangesOnTheWayUp) {
    Show("{}");
    const Ref<Object> top = Spawn("{}"), holder = Spawn("{children: {inner: {Canvas: {}}}}");
    Box& inner = *holder->FindBelow("inner")->Get<Box>();
    EXPECT_EQ(inner.Parent(), nullptr);  // A canvas over the world, on an object that no canvas holds.

    holder->SetParent(canvas);
    const Box* above = inner.Parent();  // Given to the object between them.
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above, holder->Get<Box>().Get());

    holder->SetParent(top);
    EXPECT_EQ(inner.Parent(), holder->Get<Box>().Get());  // The box stays on its object.
    holder->Get<Box>()->DestroyComponent();
    EXPECT_EQ(inner.Parent(), nullptr);
    RunFrames();
    EXPECT_EQ(inner.Parent(), nullptr);

    // A canvas at the top gives holder a box again, so inner has a parent once more.
    top->Add<Canvas>();
    above = inner.Parent();
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above, holder->Get<Box>().Get());
}

TEST_F(Layouts, ALabelShrinksBeforeItOverflows) {
    // Five letters of 10 need 50, but at size 8 they fit the width of 40 on one line. Seven would
    // have to shrink to about 5.7, and the label overflows instead.
    Show("{it: {Box: {size: [40, 12]}, Label: {text: あいうえお, size: 10}}}");
    EXPECT_FALSE(Find<Label>("it")->Overflows());
    EXPECT_EQ(Find<Label>("it")->Block().Lines().size(), 1);
    Find<Label>("it")->SetText("あいうえおかき");
    EXPECT_TRUE(Find<Label>("it")->Overflows());
}

TEST(Lettering, LinesBreakAtSpacesAndByTheJapaneseRules) {
    // A line holds four wide letters. A full stop, a closing bracket or a small ょ may not begin a
    // line, and an opening bracket may not end one, so a neighbour moves down with it. A space
    // stays at the end of the line it breaks.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"sweet shop", {"sweet ", "shop"}},     {"a\n\nb", {"a", "", "b"}},
        {"あいうえお", {"あいうえ", "お"}},     {"あいうえ。お", {"あいう", "え。お"}},
        {"あいう「え」", {"あいう", "「え」"}}, {"あいうちょ", {"あいう", "ちょ"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_THAT(TextBlock(ParseRichText(text, {.size = 10}), {.width = 40}).Lines(), ElementsAreArray(lines));
    }
}

TEST(Lettering, TagsNestAndBadOnesAreHarmless) {
    const auto letters = ParseRichText("<color=red>a<b><size=20><color=#00f>b</color>c</size></color>d", {.size = 10});
    ASSERT_EQ(letters.size(), 4);
    EXPECT_TRUE(letters[0].color == kRed && !letters[0].bold);
    EXPECT_TRUE(letters[1].color == (Color{0, 0, 1}) && letters[1].size == 20);
    EXPECT_TRUE(letters[2].color == kRed);
    // Each kind of tag closes on its own: the colour ends although the bold opened inside it is
    // still open, so d is bold with no colour set.
    EXPECT_TRUE(!letters[3].color && letters[3].size == 10 && letters[3].bold);

    // Closing tags with nothing to close vanish, while a stray < or a size that is no number stays
    // as text.
    EXPECT_EQ(StripRichText("</b></color>1 < 2 <size=x> <3"), "1 < 2 <size=x> <3");
    const std::string hostile = "</color><size=99><lt><<b>";
    EXPECT_EQ(StripRichText("<b>" + EscapeRichText(hostile) + "</b>"), hostile);
}

}  // namespace
}  // namespace gf
