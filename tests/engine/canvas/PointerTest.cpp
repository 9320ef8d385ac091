/*
 * Feeds presses, moves, wheel turns and typed text to a canvas and checks which objects hear them
 * and in what order. Listener and Dragger write each call they get into one shared string, which
 * Heard takes and empties, so a test must read it between steps to see only the latest events. The
 * later tests drive the scroll view, slider, input field and advert card through the same events
 * and read the state they end in.
 */
#include "engine/canvas/Pointer.h"

#include <functional>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/ScrollBar.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/device/Adverts.h"
#include "support/CanvasTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string gHeard;

// Empties the log as it reads it, so each check sees only what came since the last.
std::string Heard() { return std::exchange(gHeard, ""); }

// Logs each call as the object's name, a dot and the event.
struct Listener : Component, PressHandler, HoverHandler, DropHandler {
    void Note(const char* what) { gHeard += object().name() + "." + what + " "; }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override {
        Note("up");
        // Last in the handler, because the component goes with its object. This tests that the
        // pointer copes with a target that dies during its own event.
        if (diesAtUp) object().DestroyNow();
    }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }
    bool diesAtUp = false;
};

struct Dragger : Listener, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

using Pointing = CanvasTest;

TEST_F(Pointing, TheDeepestHandlerTakesThePressAndKeepsIt) {
    Show(R"({outer: {Box: {at: bottomLeft, size: 100}, children: {
        inner: {Box: {size: 20}, children: {icon: {Image: {plain: true}}}}}}})");
    canvas->Find("outer")->Add<Listener>();
    const Ref<Listener> inner = canvas->Find("outer/inner")->Add<Listener>();

    Tap({50, 50});
    // The icon has no handler, so the press goes up to inner, the nearest that has one, and outer
    // hears no press. When the touch ends both are left, the inner one first.
    EXPECT_EQ(Heard(), "inner.down inner.up inner.click inner.exit outer.exit ");
    Down({50, 50});
    Up({10, 10});
    // The release at (10, 10) is outside inner, which covers 40 to 60. Inner still gets the up it
    // is owed, but no click.
    EXPECT_EQ(Heard(), "inner.down inner.exit inner.up outer.exit ");

    inner->diesAtUp = true;
    Tap({50, 50});
    // Destroyed during its up, inner gets neither a click nor an exit.
    EXPECT_EQ(Heard(), "inner.down inner.up outer.exit ");
}

// Only what was under the pointer at the press may hear its release: not what has appeared there since, nor the same
// object come back as something else, as a pooled cell does.
TEST_F(Pointing, AReleaseReachesNothingThatAppearedAfterThePress) {
    const struct {
        const char* name;
        std::function<void(Object& pressed, Object& other)> atDown, between;
    } cases[] = {
        {"another in its place",
         [](Object& pressed, Object& other) { pressed.SetActive(false), other.SetActive(true); }, nullptr},
        {"back from the pool at once",
         [](Object& pressed, Object&) { pressed.SetActive(false), pressed.SetActive(true); }, nullptr},
        {"back from the pool later", [](Object& pressed, Object&) { pressed.SetActive(false); },
         [](Object& pressed, Object&) { pressed.SetActive(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show("{egg: {Box: {size: 50}}, icon: {active: false, Box: {size: 50}}}");
        struct Swapping : Listener {
            std::function<void()> atDown;
            void OnPointerDown(const PointerEvent& event) override {
                Listener::OnPointerDown(event);
                // Taken out before it is called, so the swap happens once however many presses
                // follow.
                if (atDown) std::exchange(atDown, nullptr)();
            }
        };
        const Ref<Swapping> egg = canvas->Find("egg")->Add<Swapping>();
        canvas->Find("icon")->Add<Listener>();
        Object &pressed = egg->object(), &other = *canvas->Find("icon");
        egg->atDown = [&] { c.atDown(pressed, other); };
        // The middle of the screen, where both boxes lie.
        Down({150, 266});
        if (c.between) c.between(pressed, other);
        // A small move gives the pointer a chance to notice the newcomer before the release.
        Move({151, 266});
        Up({151, 266});
        const std::string heard = Heard();
        EXPECT_THAT(heard, StartsWith("egg.down "));
        EXPECT_THAT(heard, Not(HasSubstr("up"))) << heard;
        EXPECT_THAT(heard, Not(HasSubstr("click"))) << heard;
        // Removed and flushed with a frame, so that the next case does not find this canvas still
        // there.
        canvas->Destroy();
        RunFrames();
    }
}

TEST_F(Pointing, ADragBeginsPastTheThresholdAndEndsAfterTheDrop) {
    Show("{cell: {Box: {at: bottomLeft, size: 50}}, slot: {Box: {at: bottomRight, size: 50}}}");
    canvas->Find("cell")->Add<Dragger>();
    canvas->Find("slot")->Add<Listener>();

    Down({10, 10});
    Move({13, 10});
    // Three pixels are still within the threshold; the ten of the next move are past it.
    EXPECT_EQ(Heard(), "cell.down ");
    Move({20, 10});
    Up({280, 10});
    // The drop comes before the end, so the slot can act while the drag is still on. A drag gives
    // no click.
    EXPECT_EQ(Heard(), "cell.begin cell.exit cell.up slot.drop cell.end slot.exit ");
}

TEST_F(Pointing, OrderMasksAndGroupsDecideWhatIsInFront) {
    Show(R"({
        lifted: {Canvas: {order: 1}, Box: {at: bottomLeft, size: 10}, Image: {plain: true}},
        back: {Box: {at: bottom, height: 200}, Image: {plain: true}},
        mask: {Box: {at: bottomLeft, size: 50}, Mask: {}, children: {big: {Box: {size: 500}, Image: {plain: true}}}},
        ghost: {CanvasGroup: {takesPointer: false}, children: {sheet: {Image: {plain: true}}}},
        words: {Label: {text: hello}, Image: {}}})");
    // The sheet and the words cover the whole screen in front, but the first is in a group that
    // refuses the pointer and the second does not take it. At (60, 40) big is wide enough but cut
    // off by its mask of 50, so back is found.
    const std::pair<Vec2, std::string> cases[] = {{{5, 5}, "lifted"}, {{40, 40}, "big"}, {{60, 40}, "back"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(Canvas::ObjectAt(point)->name(), name);
    EXPECT_FALSE(Canvas::ObjectAt({150, 266}));
}

TEST_F(Pointing, AListCoastsSpringsBackAndFollowsItsContent) {
    Show(R"({list: {Box: {at: bottom, height: 100}, ScrollView: {content: rows, bar: bar}, Mask: {}, children: {
        rows: {Box: {at: top, height: 1000}},
        bar: {Box: {at: right, width: 10}, ScrollBar: {handle: grip}, children: {grip: {}}}}}})");
    const Ref<Box> rows = Find<Box>("rows");
    const auto scrolled = [&] { return rows->anchoredPosition().y; };

    Down({50, 10});
    for (float y = 20; y <= 90; y += 10) Move({50, y});
    // The finger went 80, but the first 10 only started the drag.
    EXPECT_NEAR(scrolled(), 70, 0.01);
    Up({50, 90});
    RunSeconds(4);
    EXPECT_GT(scrolled(), 150);

    Tap({295, 100});  // The top of the bar.
    Down({50, 90});
    Move({50, 80});
    Move({50, 20});
    // Pulled 60 past the top, the list gives way by less than the finger moves.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-5), testing::Gt(-60)));
    Up({50, 20});
    RunSeconds(1.5f);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    Post({.kind = InputEvent::Kind::Wheel, .position = {50, 50}, .wheel = -100});
    // A wheel turn stops hard at the end: 1000 of content less the 100 in view.
    EXPECT_NEAR(scrolled(), 900, 0.01);
    // Content shorter than the view cannot scroll, so the list goes back to 0 and the bar hides.
    rows->ownSize.height = 60;
    RunFrames(2);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    EXPECT_FALSE(Find<ScrollBar>("bar")->object().IsActive());
}

TEST_F(Pointing, ASliderReportsEachNewWholeValue) {
    Show("{slider: {Box: {at: bottomLeft, size: [100, 20]}, Slider: {max: 10, wholeNumbers: true}}}");
    std::vector<float> values;
    Find<Slider>("slider")->onValueChanged = [&](float value) { values.push_back(value); };
    Down({32, 10});
    Move({27, 10});
    Up({250, 300});
    // The press at 32 is 3.2 and the move to 27 is 2.7. Both round to 3, which is reported once.
    // The release far outside still counts and is held at the maximum of 10.
    EXPECT_THAT(values, ElementsAre(3, 10));
}

TEST_F(Pointing, AFieldTakesComposedAndPastedTextUpToItsLimit) {
    using enum InputEvent::Kind;
    Show("{field: {Box: {at: bottom, height: 20}, InputField: {label: ., limit: 6}, Label: {}}}");
    const Ref<InputField> field = Find<InputField>("field");
    Tap({10, 10});
    Post({.kind = Text, .text = "a"});
    Post({.kind = Composition, .text = "もち"});
    // While text is being composed, Backspace belongs to the composition: the label shows the
    // draft, and the field's own text stays as it was.
    Post({.kind = KeyPress, .key = Key::Backspace});
    EXPECT_EQ(Find<Label>("field")->text(), "aもち");
    EXPECT_EQ(field->text(), "a");

    Post({.kind = Text, .text = "餅"});
    Post({.kind = Text, .text = "b\r\nc🍮d"});
    // The line break becomes one space. The text then has 5 UTF-16 units, and the pudding needs 2
    // more than the 1 left, so it is dropped with everything after it, although d alone would fit.
    EXPECT_EQ(field->text(), "a餅b c");

    // A tap elsewhere takes the focus away, so the next key must change nothing.
    Tap({10, 300});
    Post({.kind = KeyPress, .key = Key::Backspace});
    EXPECT_EQ(field->text(), "a餅b c");
    EXPECT_FALSE(Input::wantsText);
}

TEST_F(Pointing, AnAdvertFailsIsSkippedOrFinishes) {
    std::vector<AdvertResult> results;
    const auto show = [&] {
        Adverts::Show("rewardedVideo", [&](AdvertResult result) { results.push_back(result); });
        RunFrames();
    };
    // Before Initialise the advert fails.
    show();
    Adverts::Initialise("1234");
    show();
    Tap(Object::FindActive("advert_skip")->Get<Box>()->ScreenRect().Center());
    show();
    show();  // Takes over the same card.
    // A tap on the card itself neither skips nor closes it.
    Tap({150, 250});
    RunSeconds(6);
    // Four calls but three results: the call whose card was taken over reports nothing.
    EXPECT_THAT(results, ElementsAre(AdvertResult::failed, AdvertResult::skipped, AdvertResult::finished));
    EXPECT_FALSE(Canvas::ObjectAt({150, 250}));
}

}  // namespace
}  // namespace gf
