#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Image;

/// Keeps the player's hands off while data loads or a request runs.
class UI_LockScreen : public UI_ManagerCore {
public:
    /// Shows the gauge. It glides up to `setTo`, but drops at once.
    void SetGauge(float setTo);

protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine EndFn() override;

private:
    Ref<Object> gauge_group;
    Ref<Image> lockGauge;
    RoutineHandle gaugeCo;
};

}  // namespace gf
