#pragma once

#include <string>

#include "data/master/Localized.h"
#include "engine/base/Fields.h"

namespace gf {

/// One piece of the game's wording. Its id is an MTEXT_NUM.
struct MText {
    static constexpr std::string_view kName = "MText";

    int id = 0;
    std::string name, jpn, eng;
    FIELDS(id, name, jpn, eng)

    std::string text() const { return Localized(jpn, eng); }
};

}  // namespace gf
