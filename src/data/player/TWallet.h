#pragma once

#include "core/SplitValue.h"

namespace gf {

/// The only wallet that the game uses.
inline constexpr int kWalletId = 1;

struct TWallet {
    static constexpr std::string_view kName = "TWallet";

    int id = 0;
    int_ coin, payGem, freeGem;
    FIELDS(id, coin, payGem, freeGem)

    int AllGem() const { return Saturate(int64_t{payGem} + freeGem); }
};

}  // namespace gf
