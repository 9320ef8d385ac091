/*
 * Drives the dialogs, lock screen, shutter, focus box, fades and toasts that lie over the game.
 * The tests ask for several at once or interrupt one with another, then check what is on screen
 * and which callbacks ran. Callbacks write into one string that is not cleared within a test, so
 * each expected value holds everything noted so far.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "support/MenuTest.h"
#include "ui/button/CommonButton.h"
#include "ui/overlay/QuickPopup.h"

namespace gf {
namespace {

class Overlays : public MenuTest {
protected:
    std::function<void()> Note(std::string what) {
        return [this, what] { notes += what; };
    }
    // The wait covers the closing of this dialog and the opening of the next in the queue.
    static void Answer(std::string_view button) {
        Tap(button);
        RunSeconds(1.1f);
    }

    std::string notes;
};

TEST_F(Overlays, DialogsTakeTurnsAndKeepNothingOfTheOneBefore) {
    // The answer to the first dialog queues a fourth while two others are still waiting, so it has
    // to come last.
    overlays->ShowAlert("first", "Title", Sprite::White(), [&] { overlays->ShowAlert("fourth"); }, Note("no1 "));
    overlays->ShowAlert("second", "", nullptr, Note("yes2 "));
    overlays->ShowAlert("third", "", nullptr, Note("yes3 "), Note("no3 "));
    RunSeconds(1);
    EXPECT_TRUE(IsShown("img") && IsShown("no"));
    Answer("yes");
    EXPECT_EQ(TextOf("desc"), "second");
    // The second dialog has no picture and no refusal, so what the first one showed must be gone.
    EXPECT_FALSE(IsShown("img") || IsShown("no"));
    Answer("yes");
    // A tap near the corner of the screen, away from the buttons, answers no.
    Tap(Vec2(5, 5));
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf("desc"), "fourth");
    Answer("yes");
    EXPECT_FALSE(overlays->IsAlerting());
    EXPECT_EQ(notes, "yes2 no3 ");
}

TEST_F(Overlays, ADialogThatTakesOverStaysAndHasOnlyItsOwnButtons) {
    // Starts the dialog directly and does not put it in the queue as ShowAlert does.
    const auto takeOver = [&](std::string text) { overlays->StartRoutine(overlays->ShowAlertIE(text)); };
    overlays->ShowAlert("asked", "", nullptr, [&] { takeOver("from the answer"); });
    RunSeconds(1);
    Answer("yes");
    EXPECT_EQ(TextOf("desc"), "from the answer");

    // The routine ends once the dialog is up, without an answer. The next one then replaces it,
    // and the "no" of the first must neither run nor leave its button behind.
    RunToEnd(overlays->ShowAlertIE("with no", "", nullptr, {}, Note("no")));
    RunToEnd(overlays->ShowAlertIE("without", "", nullptr, Note("yes")));
    EXPECT_FALSE(IsShown("no"));

    Tap("yes");
    // Three frames into the closing, a new dialog takes over. The rest of that closing must not
    // hide it.
    RunFrames(3);
    takeOver("while closing");
    RunSeconds(1.1f);
    EXPECT_EQ(notes, "yes");
    EXPECT_EQ(TextOf("desc"), "while closing");
    Answer("yes");

    overlays->ShowNotEnoughAlert(MTEXT_NUM::UI_Coin, Note(" store"));
    RunSeconds(1);
    EXPECT_THAT(TextOf("desc"), testing::StartsWith("Not enough Coins!\n"));
    // This alert offers a refusal although just one action was passed.
    EXPECT_TRUE(IsShown("no"));
    Answer("yes");
    EXPECT_EQ(notes, "yes store");
}

TEST_F(Overlays, ADialogOutlivesTheRoutineThatRaisedIt) {
    const Ref<Component> caller = Object::Create("caller")->Add<Box>();
    caller->StartRoutine(overlays->ShowAlertIE("orphan", "", nullptr, Note("yes")));
    // The dialog must not depend on the object whose routine raised it, or it would stay up with
    // nobody to take its answer.
    caller->object().Destroy();
    RunSeconds(1);
    Answer("yes");
    EXPECT_EQ(notes, "yes");
    EXPECT_FALSE(overlays->IsAlerting());
}

TEST_F(Overlays, TheLockScreenFillsItsGaugeAndStaysAwayForASecond) {
    overlays->ShowLockMsg(Note("a"));
    RunSeconds(0.2f);
    overlays->SetLockLoadPercent(0.2f);
    // The first value is shown at once. Later ones glide: from 0.2 towards 0.8, half a second
    // brings the gauge to about 0.5.
    EXPECT_EQ(Find<Image>("gauge")->fill, 0.2f);
    overlays->SetLockLoadPercent(0.8f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Find<Image>("gauge")->fill, 0.5f, 0.03f);

    overlays->HideLockMsg();
    RunSeconds(0.5f);
    // This request comes 0.5 seconds after the hiding. Its callback runs at once, so the caller
    // does not hang, but the screen does not stay up.
    overlays->ShowLockMsg(Note("b"));
    EXPECT_EQ(notes, "ab");
    RunSeconds(0.7f);
    EXPECT_FALSE(overlays->IsLocking());

    // By now 1.2 seconds have passed since the hiding. The gauge stays hidden because no
    // percentage has been set for this lock.
    overlays->ShowLockMsg(Note("c"));
    RunSeconds(0.2f);
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(IsShown("gauge"));
}

TEST_F(Overlays, TheShutterLiftsAfterTheFastestLoadsButNotOverALaterOne) {
    for (int load = 0; load < 3; ++load) {
        // Hides the shutter from its own callback, the shortest load there can be. Three rounds
        // show that it can be used again straight away.
        overlays->ShowShutter([&] { overlays->HideShutter(); });
        RunSeconds(0.95f);
        ASSERT_FALSE(IsShown("shutter_menu"));
    }
    overlays->ShowShutter();
    // This hide belongs to the first shutter. It must not lift the one requested right after it.
    overlays->HideShutter();
    overlays->ShowShutter(Note("loaded"));
    RunSeconds(2);
    EXPECT_EQ(notes, "loaded");
    EXPECT_TRUE(IsShown("shutter_menu"));
}

TEST_F(Overlays, TheFocusBoxLetsOnlyItsTargetBePressed) {
    Show("{'${item}': {each: [topLeft, bottomRight], include: shared/button, Box: {at: $item}}}");
    Find<CommonButton>("topLeft")->pointerUpAction = Note("target ");
    Find<CommonButton>("bottomRight")->pointerUpAction = Note("other ");
    const Rect before = Find<Box>("topLeft")->ScreenRect();

    RunToEnd(overlays->ShowFocusIE(Object::FindActive("topLeft")));
    // The box must lie on the target, and the target must not have moved to get there.
    EXPECT_LT(Distance(Find<Box>("focus_box")->ScreenRect().Min(), before.Min()), 0.01f);
    EXPECT_LT(Distance(CentreOf("topLeft"), before.Center()), 0.01f);
    Tap("topLeft");
    Tap("bottomRight");
    // From here even the target is deaf, so the second tap on it adds nothing.
    overlays->LockFocus();
    RunSeconds(0.2f);
    Tap("topLeft");
    EXPECT_EQ(notes, "target ");

    overlays->DeleterFocusMenu();
    RunFrames(2);
    Tap("bottomRight");
    EXPECT_EQ(notes, "target other ");
}

TEST_F(Overlays, AFadeReplacesTheRunningOneAndCallsBackUnderCover) {
    overlays->FadeIn(Note("replaced"));
    RunSeconds(0.1f);
    // The callback runs while the cover is fully opaque, so a change made there is not seen.
    // "replaced" must never be noted, as this fade takes the place of the first.
    overlays->Fade([&] { notes += Find<CanvasGroup>("fadebg")->alpha == 1 ? "covered" : "seen"; });
    RunSeconds(0.7f);
    EXPECT_EQ(notes, "covered");
    EXPECT_FALSE(IsShown("fadebg"));
}

TEST_F(Overlays, EachToastRemovesItself) {
    QuickPopup::Show("one", Sprite::White());
    RunSeconds(1);
    QuickPopup::Show("two");
    EXPECT_TRUE(IsShown("toast_icon"));
    // The first toast is now 2.6 seconds old and gone, while the second is 1.6 seconds old and
    // still up. It has no picture, so no icon may remain.
    RunSeconds(1.6f);
    EXPECT_EQ(TextOf("toast_text"), "two");
    EXPECT_FALSE(IsShown("toast_icon"));
    RunSeconds(1);
    EXPECT_FALSE(IsShown("toast"));
}

}  // namespace
}  // namespace gf
