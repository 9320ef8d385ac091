/*
 * Animates scale, fade, fill, rotation and position of one object along curves, over a progress
 * from 0 to 1. SetBuffer records the base values, Pose applies one moment of the curves, and
 * Passes drives Pose frame by frame, forwards, backwards or in a loop. On and Off report through
 * directPlaying while they run. A loop is not stopped from outside by Off but asked to end through
 * forceBreak, which its next frame uses up. Push changes the speed and direction of a running
 * pass.
 */
#include "presentation/animation/ObjectAnimation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/object/Clock.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"

namespace gf {
namespace {

constexpr float kPushStep = 0.1f, kHardestPush = 5;
/// The push loses this much a frame, and is forgotten at kSpentPush.
constexpr float kPushDecay = 0.05f, kSpentPush = -2;

}  // namespace

void ObjectAnimation::Play() {
    co.Stop();
    co = StartRoutine(Passes(false));
}

void ObjectAnimation::ReInit() {
    // One number holds the base scale, taken from x, so all three axes get the same value back.
    if (DoScale) object().SetLocalScale(Vec3(bufferScale));
    if (DoFade && Cvg_) Cvg_->alpha = bufferFade;
    if (DoImgFill && Img_) Img_->fill = bufferFill;
    if (DoRotate) object().SetRotation(BufferVec);
    if (DoTranslate) object().SetLocalPosition(BufferVec2);
}

Routine ObjectAnimation::On() {
    directPlaying = true;
    Pose(0);
    if (LoopOn) {
        // A request left from an earlier Off would end the new loop on its first frame.
        forceBreak = false;
        shownLoop_.Stop();  // One break request stops only one loop.
        shownLoop_ = StartRoutine(Passes(false));
    } else {
        // Without a loop the caller waits for the whole pass, while a loop is started on its own
        // and On ends at once.
        co_await Passes(false);
    }
    directPlaying = false;
}

Routine ObjectAnimation::Off() {
    directPlaying = true;
    if (LoopOn) {
        // The loop stops at its next frame, in whatever pose it has reached. A request made during
        // the delay is seen only when the delay is over.
        forceBreak = true;
    } else {
        co_await Passes(true);
    }
    directPlaying = false;
}

Routine ObjectAnimation::ForceOff() {
    directPlaying = true;
    Off_();
    if (!LoopOn) co_await NextFrame();
    directPlaying = false;
}

Ref<SpriteSheetGroupPlayer> ObjectAnimation::MyFirstSpPlayer() {
    const Ref<Object> parent = object().parent();
    return parent ? parent->GetInParents<SpriteSheetGroupPlayer>() : nullptr;
}

void ObjectAnimation::Off_() {
    if (LoopOn) {
        forceBreak = true;
    } else {
        Pose(0);
    }
}

void ObjectAnimation::ReInitDefaultValue() {
    // The base has to be read before posing, because Pose overwrites the same values and blends
    // from the base.
    SetBuffer();
    Pose(0);
}

void ObjectAnimation::OnStart() {
    ReInitDefaultValue();
    if (autoStartAni) Play();
    isReady = true;
}

void ObjectAnimation::OnEnable() {
    // On the first enabling isReady is still false, and OnStart plays once the base is known.
    // Later enablings play again here, as disabling stopped the routines.
    if (isReady && autoStartAni) Play();
}

void ObjectAnimation::OnDisable() {
    StopAllRoutines();
    directPlaying = false;  // The routine that would have cleared it may have died just now.
}

void ObjectAnimation::SetBuffer() {
    Cvg_ = DoFade ? object().GetOrAdd<CanvasGroup>() : nullptr;
    Img_ = object().Get<Image>();
    if (const Ref<Box> box = DoTranslate ? object().Get<Box>() : nullptr) {
        // The position read below depends on the layout, so the box is laid out first.
        if (HasStarted()) box->LayOutNow();
        box->rect();  // Places a new box.
    }
    bufferScale = object().localScale().x;
    if (Cvg_) bufferFade = Cvg_->alpha;
    if (Img_) bufferFill = Img_->fill;
    BufferVec = object().rotation();
    BufferVec2 = object().localPosition();
    // The target is an offset from the base: a base of (10, 0) with a targetVector of (0, 5) moves
    // to (10, 5).
    CalTargetVector = BufferVec2 + targetVector;
}

void ObjectAnimation::Pose(float u, bool uniformScale) {
    if (DoScale) {
        const float s = scale.Evaluate(u);
        // Unless the scale is uniform, an axis that is not chosen keeps its base value. The third
        // axis follows the curve in both cases.
        object().SetLocalScale({uniformScale || ScaleX ? s : bufferScale, uniformScale || ScaleY ? s : bufferScale, s});
    }
    if (DoFade && !Cvg_) Cvg_ = object().Get<CanvasGroup>();
    if (DoFade && Cvg_) Cvg_->alpha = fade.Evaluate(u);
    if (DoImgFill && !Img_) Img_ = object().Get<Image>();
    if (DoImgFill && Img_) Img_->fill = imgFill.Evaluate(u);
    if (DoRotate) object().SetRotation(Lerp(BufferVec, rotateVector, rotateCurve.Evaluate(u)));
    if (DoTranslate) object().SetLocalPosition(Lerp(BufferVec2, CalTargetVector, translateCurve.Evaluate(u)));
}

Routine ObjectAnimation::Passes(bool IsReverse) {
    do {
        co_await Seconds(delay);
        for (float timer = 0; timer <= AnimationTime;) {
            if (std::exchange(forceBreak, false)) co_return;
            const float speed = NextSpeed(), u = Progress(timer, AnimationTime);
            Pose(IsReverse ? 1 - u : u, false);
            // A negative speed runs the pass backwards, and the floor of 0 holds it at the start.
            // The time is unscaled, so a slowed or paused game clock does not affect it.
            timer = std::max(0.f, timer + Clock::UnscaledDelta() * speed);
            co_await NextFrame();
        }
        // The last frame seldom falls exactly on AnimationTime, so the end pose is set outright.
        Pose(IsReverse ? 0 : 1);
        co_await NextFrame();
        // Only the first pass can be reversed. If it loops, the later ones run forwards.
        IsReverse = false;
    } while (LoopOn);
}

void ObjectAnimation::Push(float way) {
    extraControl = true;
    // From a direction and factor of 1, a push of 1 gives 1.1 for both. A push of -1 goes against
    // the motion, so the factor restarts at 1 and the direction becomes -1.
    factor = direction * way > 0 ? std::min(factor + kPushStep, kHardestPush) : 1;
    direction = way * factor;
}

float ObjectAnimation::NextSpeed() {
    if (!extraControl) return direction;
    if (factor > kSpentPush) factor -= kPushDecay;
    // A factor of 1 wears down to 0 in about 20 frames. The animation then stands still for some
    // 40 more, until the factor reaches kSpentPush and normal forward speed returns.
    if (factor > kSpentPush) return direction * std::max(factor, 0.f);
    extraControl = false;
    return direction = factor = 1;
}

}  // namespace gf
