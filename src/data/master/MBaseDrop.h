#pragma once

#include <string>

#include "core/SplitValue.h"

namespace gf {

/// How often any monster drops coins, its egg or its card. The id is a DROPTYPE.
struct MBaseDrop {
    static constexpr std::string_view kName = "MBaseDrop";

    int_ id, rate;
    std::string comment;
    FIELDS(id, rate, comment)
};

}  // namespace gf
