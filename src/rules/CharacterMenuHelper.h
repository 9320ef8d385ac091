#pragma once

#include "data/Records.h"
#include "detail/CommonMenuHelper.h"
#include "rules/bonus/StatBonuses.h"

namespace gf {

class CharacterParameter;

/// Turns an owned character into a stat block, and into the rows of its detail window.
class CharacterMenuHelper {
public:
    /// As the main character, with its saved HP and SP.
    static void initCharParameter(const PlayerData& playerData, CharacterParameter& charParameter);
    /// As a pet, with its stats scaled by `Rate`.
    static void initSubCharParameter(const PlayerData& playerData, CharacterParameter& charParameter, float Rate);

    /// The rows for spending points come only for a stored character, and not in view mode.
    static RowLines GetCharcterDetailWithEquipmentAndSkill(const PlayerData& playerData, const StatBonuses& bonuses,
                                                           int statusPoint, bool isViewMode);
    /// A shorter list, of the character alone.
    static RowLines GetCharcterDetail(const PlayerData& playerData);
    /// The passive in slot `lv`, counted from 1; no rows for an empty slot.
    static RowLines GetCharcterPassiveSkill(const PlayerData& playerData, int lv);
    /// The skills of that shop rank that it has not bought, each followed by its purchase row.
    static RowLines GetBuyablePassiveSkill(const PlayerData& playerData, int rank);

    static std::string CreateCardEffString(int type, const std::string& name, const std::string& value) {
        return CommonMenuHelper::RowLine(type, name, value);
    }
    static std::string CreateCardEffString(int type, const std::string& name, const std::string& value,
                                           const std::string& name2, const std::string& value2);
};

}  // namespace gf
