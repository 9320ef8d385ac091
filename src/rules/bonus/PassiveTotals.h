#pragma once

#include "core/GlobalEnum.h"
#include "data/Records.h"

namespace gf {

/// Sums of passives, as they stood at the last reload.
class PassiveTotals {
public:
    /// Holds nothing but its passive skill, which has the sums.
    std::shared_ptr<SkillData> AllPassiveData;

    float GetValue(PASSIVE_TYPE type) const;
    void ResetPassive();
};

}  // namespace gf
