#pragma once

#include <optional>

#include "combat/DamageResult.h"
#include "engine/FreshStart.h"
#include "engine/object/Object.h"

namespace gf {

class WorldLabel;

/// A floating number that is not pooled: it springs up, drifts off on a curve and destroys itself. It needs a
/// WorldLabel beside it, and shows a child "cri" for a critical hit.
class DamageDisplay : public Component {
public:
    std::optional<DamageResult> damage;
    bool IsFromMonster = false;
    float endTime = 0.5f;
    /// It animates once in that many frames, by steps that much larger.
    int performanceLevel = 1;
    /// It leaves early once that many newer ones have appeared.
    int maxObject = 10;

    FIELDS(IsFromMonster, endTime, performanceLevel, maxObject)

protected:
    void OnStart() override;
    void OnDisable() override { object().Destroy(); }

private:
    void OnUpdate() override;
    void ShowText();
    void Shrink(float amount);
    void Spring();
    void Drift();
    float Paced(float distance) const;

    static inline int sort = 500;
    static inline const KeptForGood keptForGood_{[] { sort = 500; }};

    Ref<WorldLabel> txtMesh;
    float currTime = 0, rannd = 0, angle = 0, scale = 0, scaleDown = 1;
    int currentframe = 0, direction = 0, step = 0;
    bool TooManyObject = false;
};

}  // namespace gf
