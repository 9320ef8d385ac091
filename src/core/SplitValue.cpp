#include "core/SplitValue.h"

#include <fmt/format.h>

#include "engine/base/Random.h"

namespace gf {
namespace {

constexpr int kRandomPartLimit = 999;

// A stream of its own, so that storing a number never shifts a roll.
int DrawPart() {
    thread_local RandomStream stream("split values");
    return stream.Range(0, kRandomPartLimit);
}

}  // namespace

template <class Number, class Part>
SplitValue<Number, Part>::SplitValue(Number number) : v1(DrawPart()), v2(number - v1) {}

template <class Number, class Part>
std::string SplitValue<Number, Part>::ToString() const {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(value());
    } else {
        return fmt::format("{:.7G}", value());
    }
}

template class SplitValue<int, int64_t>;
template class SplitValue<float, double>;

}  // namespace gf
