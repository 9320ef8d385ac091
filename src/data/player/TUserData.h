#pragma once

#include <string>

#include "core/SplitValue.h"

namespace gf {

/// The player. There is one row, with id 1.
struct TUserData {
    static constexpr std::string_view kName = "TUserData";

    int id = 0;
    /// Empty until the player has chosen one.
    std::string userName;
    std::string userId;
    /// Identifies the player to the online services.
    std::string userKey;
    int_ maxPet;
    /// Reserved.
    int data1 = 0, data2 = 0, data3 = 0, data4 = 0, data5 = 0, data6 = 0;
    FIELDS(id, userName, userId, userKey, maxPet, data1, data2, data3, data4, data5, data6)

    // Those of the current user.
    static std::string UserKey();
    static std::string UserName();
};

}  // namespace gf
