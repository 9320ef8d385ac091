#pragma once

#include "engine/FreshStart.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Image;
class Label;

/// Counts the main character's hits for as long as each follows the last within ten seconds.
class UI_ComboMenu : public UI_ManagerCore {
public:
    // The totals survive a change of map.
    static inline float TotalDamage = 0;
    static inline int TotalHitCount = 0;
    /// The percentage of experience that the combo gives, from 100 to 200.
    static inline int expPlus = 100;
    static inline const KeptForGood keptForGood_{[] {
        TotalDamage = 0;
        TotalHitCount = 0;
        expPlus = 100;
    }};

    /// Counts one hit, whose damage is already in the total.
    void ReInitComboUI();

protected:
    void InitParts() override;
    Routine InitFn() override;

private:
    void Refill();
    Routine ComboProcess();

    Ref<Label> comboCount, exp, totalDmg;
    Ref<Image> countGauge;
    RoutineHandle lco;
};

}  // namespace gf
