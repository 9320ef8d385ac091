/*
 * Tints the image or label of one button part and makes it flash. The timed changes run as
 * routines on the graphic itself, so they need a target that exists, and a new tint replaces the
 * one that ChangeColor started before.
 */
#include "ui/button/UIColorObject.h"

#include "engine/canvas/CanvasPart.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr float kBlinkStepSeconds = 0.1f;

// Counts unscaled time, so a changed time scale does not stretch it. With zero seconds the loop is
// skipped and the colour is set at once.
Routine Tint(Ref<Graphic> target, Color to, float seconds) {
    const Color from = target->color;
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Clock::UnscaledDelta();
        target->color = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    target->color = to;
}

Routine Flash(Ref<Graphic> target, Color lit) {
    co_await NextFrame();
    for (int flash = 0; flash < 2; ++flash) {
        co_await Tint(target, lit.WithAlpha(0), kBlinkStepSeconds);
        co_await Tint(target, lit, kBlinkStepSeconds);
    }
}

}  // namespace

Ref<Graphic> UIColorObject::Target() const { return gameObject ? gameObject->Get<Graphic>() : nullptr; }

void UIColorObject::ChangeColor(Color color, float tranTime) {
    if (!gameObject || !gameObject->IsActiveSelf()) return;
    // Two tints would otherwise both write the colour in each frame.
    co.Stop();
    const Ref<Graphic> target = Target();
    if (target && target->IsActiveAndEnabled()) co = target->StartRoutine(Tint(target, color, tranTime));
}

void UIColorObject::ForceChangeColor(Color color) {
    // Also on a hidden part: a button that changes its look while hidden must come back in that look.
    if (const Ref<Graphic> target = Target()) target->color = color;
}

void UIColorObject::Blink() {
    if (const Ref<Graphic> target = Target()) blink_ = target->StartRoutine(Flash(target, onColor));
}

}  // namespace gf
