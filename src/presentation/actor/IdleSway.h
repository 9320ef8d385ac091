#pragma once

#include <vector>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

/// Rocks the head of a character, and its tail or hands, by small random angles.
class IdleSway : public Component {
public:
    /// One animated tick.
    void IdleAnimation();

    int leg = 4;
    CHARACTER_ACTION charAction = CHARACTER_ACTION::IDLE;
    /// Raising this makes the ticks rarer and each of them larger.
    int UpdateEveryXFrame = 1;
    float BaseRotateFactor = 0.04f;

    FIELDS(leg, UpdateEveryXFrame, BaseRotateFactor)

protected:
    void OnCreate() override;
    /// Counts one call, and tells whether this one animates.
    bool IsTickDue();
    /// A frozen character stops at its next outward swing.
    virtual bool IsFrozen() { return false; }

private:
    struct Swing {
        enum class Step { Rest, Out, Back };

        void Advance(float acceleration);

        std::vector<Ref<Object>> joints;
        Step step = Step::Rest;
        /// In degrees, and degrees a tick.
        float angle = 0, maxAngle = 0, speed = 0;
    };

    Swing head, tail;
    int currentFrameCount = 0;
};

}  // namespace gf
