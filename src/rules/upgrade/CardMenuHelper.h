#pragma once

#include "data/Records.h"

namespace gf {

/// The formulas of cards.
class CardMenuHelper {
public:
    /// The price of a rank-up, in coins.
    static int GetRebornMoney(const SkillData& card);
};

}  // namespace gf
