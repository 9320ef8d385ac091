#pragma once

#include <map>
#include <string_view>

namespace gf {

/// Reads the odds of a box.
class ItemHelper {
public:
    /// "5:3;4:12" as a map from rank to percent. A pair with either number below 1, or unreadable, is left out.
    static std::map<int, int> GetRandomBase(std::string_view table);
};

}  // namespace gf
