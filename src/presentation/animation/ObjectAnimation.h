#pragma once

#include "engine/object/Object.h"
#include "engine/tween/Curve.h"
#include "presentation/animation/IUIPlayableObject.h"

namespace gf {

class CanvasGroup;
class Image;

/// Moves its object along curves between a start pose (hidden) and an end pose (shown), in unscaled time.
class ObjectAnimation : public Component, public IUIPlayableObject {
public:
    bool IsProcessing() override { return !DontWaitForMe && (directPlaying || co); }
    void Play() override;
    void ReInit() override;
    Routine On() override;
    Routine Off() override;
    Routine ForceOff() override;
    /// A group on its own object does not count.
    Ref<SpriteSheetGroupPlayer> MyFirstSpPlayer() override;

    /// Jumps to the end pose.
    void On_() { Pose(1); }
    /// Jumps to the start pose; a loop stops where it is instead.
    void Off_();
    /// Takes the base again from where the object is now, and jumps to the start pose.
    void ReInitDefaultValue();
    // Each call pushes the running pass that way, harder when repeated. The push wears off.
    void Forward() { Push(1); }
    void Backward() { Push(-1); }

    bool DontWaitForMe = false;
    bool LoopOn = false;
    /// Before every pass, in game time.
    float delay = 0;
    float AnimationTime = 1;
    bool autoStartAni = false;

    Curve scale;
    bool DoScale = false, ScaleX = true, ScaleY = true;
    Curve fade;
    bool DoFade = false;
    Curve imgFill;
    bool DoImgFill = false;
    Curve rotateCurve;
    /// The angles of the end pose.
    Vec3 rotateVector{0};
    bool DoRotate = false;
    Curve translateCurve;
    /// From the base position to that of the end pose.
    Vec3 targetVector{0};
    bool DoTranslate = false;

    FIELDS(DontWaitForMe, LoopOn, delay, AnimationTime, autoStartAni, scale, DoScale, ScaleX, ScaleY, fade, DoFade,
           imgFill, DoImgFill, rotateCurve, rotateVector, DoRotate, translateCurve, targetVector, DoTranslate)

protected:
    void OnCreate() override { SetBuffer(); }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBuffer();
    void Pose(float u, bool uniformScale = true);
    Routine Passes(bool IsReverse);
    void Push(float way);
    /// Lets the push wear off by one frame's worth.
    float NextSpeed();

    Vec3 CalTargetVector{0};
    bool directPlaying = false;
    RoutineHandle co, shownLoop_;
    float bufferScale = 1, bufferFade = 1, bufferFill = 1;
    /// The base rotation and local position.
    Vec3 BufferVec{0}, BufferVec2{0};
    Ref<CanvasGroup> Cvg_;
    Ref<Image> Img_;
    bool isReady = false, forceBreak = false, extraControl = false;
    float direction = 1, factor = 1;
};

}  // namespace gf
