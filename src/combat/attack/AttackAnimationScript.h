#pragma once

#include <functional>

#include "engine/object/Object.h"

namespace gf {

/// The lunge of one swing. Its object rests at its parent's position, and goes back there whatever cuts the swing off.
class AttackAnimationScript : public Component {
public:
    /// Lunges at a world point, and calls back at the moment of impact.
    void ShowATK(Vec3 target, std::function<void()> callonatk);
    /// A swing is running.
    bool showAttack() const { return static_cast<bool>(swing_); }

protected:
    /// A clone is copied from a character in mid-lunge.
    void OnCreate() override { Rest(); }
    void OnDisable() override;

private:
    Routine Swing(Vec3 target, std::function<void()> callonatk);
    void Rest() { object().SetLocalPosition(Vec3(0)); }

    RoutineHandle swing_;
};

}  // namespace gf
