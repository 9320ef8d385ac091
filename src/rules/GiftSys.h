#pragma once

#include <string>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"

namespace gf {

/// Puts rewards into the gift box.
class GiftSys : public MonoSingleton<GiftSys> {
public:
    /// Stores a gift that never expires under the next free id: `val` coins, gems or points of experience, or one
    /// piece with that id. `extraValidate` is the key of a one-time reward. False when nothing was stored.
    bool AddGift(const std::string& title, const std::string& detail, GIFT_TYPE giftType, int val,
                 const std::string& extraValidate = "");
};

}  // namespace gf
