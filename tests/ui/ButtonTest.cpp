/*
 * Presses a real button from a template and compares the order in which its callbacks ran. The
 * callbacks append words to one string, and Settled lets time pass before it returns and empties
 * that string. A test therefore reads only what happened since its last check.
 */
#include "engine/canvas/Image.h"
#include "support/MenuTest.h"
#include "ui/button/ButtonAnimation.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

// Held this long, a press counts as long. Settled waits for the same time.
constexpr float kLong = 0.5f;

class Button : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Show("{button: {include: shared/button}}");
        button = Find<CommonButton>("button");
        button->pointerUpAction = Note("click ");
    }

    // The returned callback holds this, so it must not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes += what; };
    }
    // The wait is needed because a click can come some frames after the release, once the button's
    // animation has played.
    std::string Settled() {
        RunSeconds(kLong);
        return std::exchange(notes, "");
    }

    Ref<CommonButton> button;
    std::string notes;
};

// Without a down action even a long hold clicks. With one, a long hold reports down and gives up
// the click, while a short tap skips the down. With NoAnim the down comes at once, so a tap of no
// length gives "down up click ".
TEST_F(Button, TellsClicksFromLongPresses) {
    const struct {
        bool down, click, noAnim;
        float held;
        const char* expected;
    } cases[] = {
        {false, true, false, kLong, "up click "}, {true, true, false, 0, "up click "},
        {true, true, false, kLong, "down up "},   {true, false, false, 0, "up "},
        {true, true, true, 0, "down up click "},  {true, false, true, 0, "down up "},
    };
    for (const auto& c : cases) {
        button->pointerUpAction_force = Note("up ");
        button->pointerDownAction = c.down ? Note("down ") : nullptr;
        button->pointerUpAction = c.click ? Note("click ") : nullptr;
        button->NoAnim = c.noAnim;
        Tap("button", c.held);
        EXPECT_EQ(Settled(), c.expected);
        // The press must leave no scaling behind, or the cases would build on each other.
        EXPECT_EQ(button->object().localScale(), Vec3(1));
    }
}

TEST_F(Button, DoesNotClickAfterLeavingDraggingOrDuringTheDelay) {
    const Vec2 centre = CentreOf("button");
    const struct {
        Vec2 via, end;
        // The first path leaves the button and comes back, the second ends 30 away, and both lose
        // the click. The third strays by just 8 and still clicks.
        const char* expected;
    } paths[] = {{{0, 100}, {0, 0}, ""}, {{6, 0}, {30, 0}, ""}, {{6, 0}, {8, 0}, "click "}};
    for (const auto& path : paths) {
        Down(centre);
        Move(centre + path.via);
        Move(centre + path.end);
        Up(centre + path.end);
        EXPECT_EQ(Settled(), path.expected);
    }
    // The delay is static and so holds for buttons in general. The first tap falls inside its 0.4
    // seconds, and the 0.5 seconds in Settled outlast it before the second.
    CommonButton::Delay(0.4f);
    Tap("button");
    EXPECT_EQ(Settled(), "");
    Tap("button");
    EXPECT_EQ(Settled(), "click ");
}

TEST_F(Button, EveryDragStartsOnce) {
    button->SetDragOnPointerDown(true);
    button->pointerDownAction = Note("down ");
    button->SetDataOnDown = Note("start ");
    button->DragEndAction = Note("end ");
    // The second round shows that the first left no drag state behind. Two moves follow each
    // press, yet "start " may appear once.
    for (int drag = 0; drag < 2; ++drag) {
        Down(CentreOf("button"));
        RunSeconds(kLong);
        Move({100, 100});
        Move({20, 20});
        Up({20, 20});
        EXPECT_EQ(Settled(), "down start end ");
    }

    Down(CentreOf("button"));
    RunSeconds(kLong);
    Move({100, 100});
    // Switching dragging off while the pointer is still down must not swallow the end callback.
    button->SetDragOnPointerDown(false);  // As its pool does.
    Up({100, 100});
    EXPECT_EQ(Settled(), "down start end ");
}

TEST_F(Button, WaitsForItsAnimationOnlyWhenThatCanPlay) {
    // With an empty sprite sheet there is nothing to play, so the click must not wait for an
    // animation that cannot end.
    const Ref<ButtonAnimation> frames = button->object().Add<ButtonAnimation>();
    Tap("button");
    EXPECT_EQ(Settled(), "click ");

    frames->spriteSheet = {Sprite::White(), Find<Image>("button")->sprite};
    // Each tap leaves the image on the other sprite: the first ends on entry 1, the second back on
    // entry 0.
    for (const int restsOn : {1, 0}) {
        Tap("button");
        EXPECT_EQ(notes, "");
        EXPECT_EQ(Settled(), "click ");
        EXPECT_EQ(Find<Image>("button")->sprite, frames->spriteSheet[restsOn]);
    }
}

TEST_F(Button, SurvivesAnActionThatHidesFailsOrDestroys) {
    button->pointerUpAction = [&] { button->object().SetActive(false); };
    Tap("button", 0.2f);
    button->object().SetActive(true);
    // Hiding the button cuts its release short, so the pressed overlay must not be left visible
    // when it is shown again.
    EXPECT_EQ(Find<Image>("button/pressed")->color.a, 0);

    button->pointerUpAction = [] { throw std::runtime_error("spilt"); };
    Tap("button");
    // The exception ends up as one logged error. Taking it here keeps it from failing the test at
    // the end.
    EXPECT_EQ(TakeErrors().size(), 1u);

    button->pointerUpAction = [&] { button->object().DestroyNow(); };
    Tap("button");
    EXPECT_FALSE(button);
}

TEST_F(Button, AGroupLightsOnlyTheMemberLastPressed) {
    Show(
        "{row: {Box: {at: top, height: 30}, HorizontalLayout: {}, ButtonGroup: {},"
        "children: {'${item}': {each: [a, b], include: shared/tab}}}}");
    // Copied before the presses, so the expected colours do not depend on the button's later
    // state.
    const UIColorObject look = Find<CommonButton>("a")->clickGameObjectColorList[0];
    // The last pair presses b again, which must keep it lit and not toggle it off.
    for (const auto& [pressed, other] : {std::pair("a", "b"), {"b", "a"}, {"b", "a"}}) {
        Tap(pressed);
        Settled();
        EXPECT_EQ(Find<Image>(pressed)->color, look.onColor);
        EXPECT_EQ(Find<Image>(other)->color, look.offColor);
    }
}

}  // namespace
}  // namespace gf
