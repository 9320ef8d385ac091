#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Fields.h"

namespace gf {

/// A number kept as two parts, one of them random, so that a memory scanner never finds the number itself.
/// It converts to and from the plain number, and every store draws a new split.
template <class Number, class Part>
class SplitValue {
public:
    static const SplitValue ZERO;

    SplitValue() = default;
    SplitValue(Number number);

    Number value() const { return static_cast<Number>(v1 + v2); }
    operator Number() const { return value(); }
    std::string ToString() const;

    SplitValue& operator+=(Number n) { return *this = value() + n; }
    SplitValue& operator-=(Number n) { return *this = value() - n; }
    SplitValue& operator*=(Number n) { return *this = value() * n; }

private:
    Part v1 = 0, v2 = 0;
};

template <class Number, class Part>
const SplitValue<Number, Part> SplitValue<Number, Part>::ZERO;

using int_ = SplitValue<int, int64_t>;
/// The parts are wide, so the sum is exactly the float that was stored.
using float_ = SplitValue<float, double>;

template <class Number, class Part>
struct Codec<SplitValue<Number, Part>> {
    static void Read(SplitValue<Number, Part>& target, const Value& value, const ReadContext&) {
        target = FromValue<Number>(value);
    }
    static Value Write(const SplitValue<Number, Part>& source) { return ToValue(source.value()); }
};

}  // namespace gf
