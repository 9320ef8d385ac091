#pragma once

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"

namespace gf {

/// One effect of an ability group. Passive skills, equipment and monsters name the groups.
struct MPassiveAbility {
    static constexpr std::string_view kName = "MPassiveAbility";

    int id = 0;
    int_ groupId, passiveType;
    float passiveValue = 0;
    FIELDS(id, groupId, passiveType, passiveValue)

    PASSIVE_TYPE PassiveType() const { return static_cast<PASSIVE_TYPE>(passiveType.value()); }
};

}  // namespace gf
