#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"

namespace gf::pilot {

/// One line of a script, read word by word. Double quotes make one word of several. What is missing or of the wrong
/// kind throws std::runtime_error.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest_.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    double Number();
    double Number(double whenAbsent) { return AtEnd() ? whenAbsent : Number(); }
    Vec2 Point() { return Vec2{Number(), Number()}; }
    /// All that is left, as written.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }

private:
    std::string_view rest_;
};

}  // namespace gf::pilot
