#pragma once

#include "core/MonoSingleton.h"
#include "engine/tween/Curve.h"

namespace gf {

/// Curves and timings that are tuned in the content.
struct CommonData {
    Curve commonButtonCurve;
    /// Also the length of a long press.
    float commonButtonCurveTime = 0.35f;
    float commonButtonCurveToScale = 1;
    Curve commonButtonDragCurve;
    /// The hold that starts a drag.
    float commonButtonDragCurveTime = 0.35f;
    float commonButtonDragCurveToScale = 1;
    Curve bossParameterGrowthCurve;

    FIELDS(commonButtonCurve, commonButtonCurveTime, commonButtonCurveToScale, commonButtonDragCurve,
           commonButtonDragCurveTime, commonButtonDragCurveToScale, bossParameterGrowthCurve)
};

class LocalData : public MonoSingleton<LocalData> {
public:
    /// The launch object's; the plain defaults in a scene that is opened without it.
    static const CommonData& Common() {
        static const CommonData defaults;
        return Instance() ? Instance()->commonData : defaults;
    }

    CommonData commonData;

    FIELDS(commonData)
};

}  // namespace gf
