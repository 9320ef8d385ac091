/*
 * Shortens amounts to K and M for gauges and damage labels. The writers switch at slightly
 * different points and round differently, so they cannot stand in for one another.
 */
#include "core/DefineUI.h"

#include <cmath>

#include "engine/base/Format.h"

namespace gf::DefineUI {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;
constexpr int kLongestPlain = 99'999;

// Integer division drops the rest, so 1,999,999 reads "1M". Without allowMillions, 2,500,000 stays
// in thousands as "2,500K".
std::string Shortened(int amount, bool allowMillions) {
    if (amount >= kMillion && allowMillions) return Format("{0:N0}M", amount / kMillion);
    if (amount > kLongestPlain) return Format("{0:N0}K", amount / kThousand);
    return ToText(amount, "N0");
}

}  // namespace

std::string Star(int count) {
    std::string stars;
    for (int i = 0; i < count; ++i) stars += "★";
    return stars;
}

std::string HPSPTextCal(int curr, int max) {
    // The maximum alone decides here: up to 99,999 both numbers are written in full.
    if (max <= kLongestPlain) return Format("{0:N0}/{1:N0}", curr, max);
    return Shortened(curr, max >= kMillion) + "/" + Shortened(max, true);
}

std::string LeftHPSPTextCal(int64_t curr) {
    // The comparison is strict, so exactly 1,000,000 still reads "1,000K". Dividing as a float
    // leaves the rounding to the format, unlike in Shortened.
    if (curr > kMillion) return Format("{0:N0}M", static_cast<float>(curr) / kMillion);
    if (curr > 100 * kThousand) return Format("{0:N0}K", static_cast<float>(curr) / kThousand);
    return ToText(curr, "N0");
}

std::string DamageTextCal(float damage) {
    if (damage >= kMillion) return ToText(damage / kMillion) + "M";
    // The limit itself is already shortened: 99,998 stays plain, while 99,999 becomes "99.999K".
    if (damage >= kLongestPlain) return ToText(damage / kThousand) + "K";
    // Every number that pops up over a fight is whole: the same digits as the general float writer, without its work.
    if (damage == std::trunc(damage) && damage > -kLongestPlain) return std::to_string(static_cast<int>(damage));
    // Left for fractions and for values of -99,999 and below, which the quick way above does not
    // take.
    return ToText(damage);
}

}  // namespace gf::DefineUI
