#pragma once

#include "core/SplitValue.h"

namespace gf {

struct MLeveling {
    static constexpr std::string_view kName = "MLeveling";

    int id = 0;
    int_ level;
    /// To reach the next level, counted from 0.
    int_ needExp;
    FIELDS(id, level, needExp)
};

}  // namespace gf
