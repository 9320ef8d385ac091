#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace gf {

/// The light in a character's eyes: a glint that twinkles now and then, or a glare while it attacks.
class EyeAnimator : public Component {
public:
    static constexpr int kCalm = 0, kAttacking = 1;

    int characterState = kCalm;
    SpritePtr glint, twinkle, glare;

    FIELDS(glint, twinkle, glare)

protected:
    void OnCreate() override { eyes_ = object().Get<SpriteRenderer>(); }
    void OnUpdate() override;

private:
    Ref<SpriteRenderer> eyes_;
    float nextTwinkle_ = 0;
};

}  // namespace gf
