/*
 * Moves a character out towards its target and back as a routine that runs once a frame, and
 * reports the moment of impact through a callback. ShowATK starts it, and OnDisable cuts it off.
 */
#include "combat/attack/AttackAnimationScript.h"

#include "core/Define.h"
#include "engine/object/Clock.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

constexpr float kLungeLength = 0.7f;
constexpr float kLungeSeconds = 0.15f, kBoostedLungeSeconds = 0.075f;

}  // namespace

void AttackAnimationScript::ShowATK(Vec3 target, std::function<void()> callonatk) {
    swing_ = StartRoutine(Swing(target, std::move(callonatk)));
}

void AttackAnimationScript::OnDisable() {
    // A stopped routine never reaches the Rest at its own end, so the object is put back here.
    swing_.Stop();
    Rest();
}

Routine AttackAnimationScript::Swing(Vec3 target, std::function<void()> callonatk) {
    // Measured from the parent in every frame, since the character may be pushed or may turn round meanwhile.
    const Ref<Object> origin = object().parent();
    const Vec3 lunge = kLungeLength * Normalized(target - origin->position());
    bool endAtkProcess = false;
    // The progress tt runs from 0 to 2, with the furthest point at 1. At a global speed of 1 the
    // way out takes 0.15 seconds and the whole swing 0.3, or half of that with the boost.
    for (float tt = 0; tt < 2;) {
        const float seconds = NonProductAtkSpdPlus::Instance()->HasEffect() ? kBoostedLungeSeconds : kLungeSeconds;
        tt += Clock::Delta() * Define::GLOBAL_SPEED / seconds;
        // True in just one frame. That frame is drawn at full reach even when tt oversteps: from
        // 0.9 to 1.2 it uses 1, not 0.8.
        const bool impact = tt >= 1 && !std::exchange(endAtkProcess, true);
        if (impact) callonatk();
        object().SetPosition(origin->position() + lunge * (impact ? 1 : Clamp01(1 - std::abs(tt - 1))));
        co_await NextFrame();
    }
    Rest();
}

}  // namespace gf
