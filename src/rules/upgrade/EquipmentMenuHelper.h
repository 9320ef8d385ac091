#pragma once

#include "data/Records.h"
#include "rules/upgrade/IUpgradeHelper.h"

namespace gf {

/// The formulas and texts of a piece of equipment.
class EquipmentMenuHelper : public IUpgradeHelper {
public:
    // What levels and rebirths add to a master value. One that is not above 0 gains nothing, any other at least 1.
    static int GetLevelPlusMainStatus(int rank, int mainValue, float upPerlevel, int level);
    static int GetPlusAtkStatus(int rank, int mainValue, int level);
    static int GetRebornPlusMainStatus(int rank, int mainValue, int rebornTimes);
    /// A record that holds only those additions.
    static MEquipment GetItemPlusStatus(const EquipmentData& item);

    /// "+7 Sword".
    static std::string GetItemName(const EquipmentData& item);
    /// The price of a rank-up, in coins.
    static int GetRebornMoney(const EquipmentData& item);
    static std::string GetRebornMoneyText(const EquipmentData& item) { return std::to_string(GetRebornMoney(item)); }
    static bool CheckRebornMoney(const EquipmentData& item) { return CanPay(GetRebornMoney(item)); }

    static RowLines GetItemStatusTextForEquipMenu(const EquipmentData& item);
    static RowLines GetEquipmentTextHeader(const EquipmentData& item);
    /// The value of a stat row, which is left out unless `base` is above 0.
    static std::string CreateEquipPlusString(int base, int bonus);
    static std::string CreateEquipPlusString(float base, float bonus);

    // The stats as tab-aligned lines.
    static std::string GetItemStatusTextAfterUpgrade(const EquipmentData& item);
    static std::string GetItemStatusTextForEquipMenuOld(const EquipmentData& item);
    static std::string CreateEquipParameterString(const std::string& title, int tabTime, int baseInt, int plusInt);

    std::string IGetItemName(const IUpgradeData& data) const override;
    int IGetRebornMoney(const IUpgradeData& data) const override { return BasePrice(data); }
};

}  // namespace gf
