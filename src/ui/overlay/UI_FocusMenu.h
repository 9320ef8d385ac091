#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Box;

/// The tutorial's highlight: it dims and blocks all of the screen but one box.
class UI_FocusMenu : public UI_ManagerCore {
public:
    /// Shuts the box and moves it off the screen.
    void LockMe();
    /// The rectangle stays where it is.
    static void ChangePivot(Box& rectTransform, Vec2 pivot);

    /// Where the box lies when there is no target.
    float x = 0, y = 0;
    Ref<Box> targetRect;

protected:
    void InitParts() override { minAliveTime = 0; }
    Routine InitFn() override;
    Routine EndFn() override;
    void OnLateUpdate() override;

private:
    void Frame();
    void Resize(Vec2 size);
};

}  // namespace gf
