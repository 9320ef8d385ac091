#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace gf::pilot {

/// Ends the command with that error.
template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> problem, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(problem, std::forward<Arguments>(arguments)...));
}

}  // namespace gf::pilot
