#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "data/Records.h"

namespace gf {

/// The abilities that a monster or a piece of equipment has from its ability groups.
struct AbilityHolder {
    /// A comma list of MPassiveAbility groups.
    std::string passiveAbilityGroupIdList;
    /// Its passive skill holds the sums. None without ability groups.
    std::shared_ptr<SkillData> skData;

    void InitAbility();
    float GetValue(PASSIVE_TYPE p) const;

protected:
    /// The unique skills, then the party skills, in the current language.
    std::string AbilityText(bool noHeader) const;

private:
    mutable std::optional<LANGUAGE> lastlang;
    mutable std::string RawPartyBuffDescText_;
};

}  // namespace gf
