#pragma once

#include <string>

#include "detail/CommonMenuHelper.h"

namespace gf {

struct IUpgradeData;

/// What the rank-up window asks about a card or a piece of equipment. Each helper takes its own kind only.
class IUpgradeHelper {
public:
    virtual ~IUpgradeHelper() = default;

    virtual std::string IGetItemName(const IUpgradeData& data) const = 0;
    std::string IGetRebornMoneyText(const IUpgradeData& data) const { return std::to_string(IGetRebornMoney(data)); }
    virtual int IGetRebornMoney(const IUpgradeData& data) const = 0;
    bool ICheckRebornMoney(const IUpgradeData& data) const { return CanPay(IGetRebornMoney(data)); }

protected:
    static bool CanPay(int coins);
    /// The coins of the next rank-up, before a card's rarity is counted.
    static int BasePrice(const IUpgradeData& data);
    /// Its rarity, level and rebirths.
    static RowLines HeaderRows(const IUpgradeData& data);
};

}  // namespace gf
