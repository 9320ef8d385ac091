/*
 * Pins down how health, damage and star texts are written, by a table of examples and by a sweep
 * over whole damage values.
 */
#include "core/DefineUI.h"

#include "engine/base/Format.h"

#include <gtest/gtest.h>

namespace gf::DefineUI {
namespace {

TEST(DefineUI, LargeNumbersAreShortened) {
    // The limits and the rounding differ by function. HPSPTextCal shortens from 100,000 and turns
    // 2,500,000 into 2M, while LeftHPSPTextCal still writes 100,000 in full and turns 2,500,000
    // into 3M. DamageTextCal shortens from 99,999 but leaves the negative examples in full.
    const std::pair<std::string, const char*> cases[] = {
        {HPSPTextCal(500, 99'999), "500/99,999"},
        {HPSPTextCal(100'000, 100'000), "100K/100K"},
        {HPSPTextCal(99'999, 1'000'000), "99,999/1M"},
        {HPSPTextCal(150'000, 2'500'000), "150K/2M"},
        {HPSPTextCal(2'100'000'000, 2'100'000'000), "2,100M/2,100M"},
        {LeftHPSPTextCal(100'000), "100,000"},
        {LeftHPSPTextCal(100'001), "100K"},
        {LeftHPSPTextCal(1'000'000), "1,000K"},
        {LeftHPSPTextCal(2'500'000), "3M"},
        {DamageTextCal(99'998), "99998"},
        {DamageTextCal(99'999), "99.999K"},
        {DamageTextCal(1'500'000), "1.5M"},
        {DamageTextCal(0), "0"},
        {DamageTextCal(-0.f), "0"},
        {DamageTextCal(-42), "-42"},
        {DamageTextCal(12.5f), "12.5"},
        {DamageTextCal(-99'999), "-99999"},
        {DamageTextCal(-123'456), "-123456"},
        {Star(3), "★★★"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

TEST(DefineUI, AWholeDamageReadsAsTheGeneralNumberWriterWritesIt) {
    for (int damage = -99'998; damage < 99'999; ++damage) {
        // ASSERT stops at the first difference, which avoids up to 199,997 failure messages.
        ASSERT_EQ(DamageTextCal(static_cast<float>(damage)), ToText(static_cast<float>(damage))) << damage;
    }
}

}  // namespace
}  // namespace gf::DefineUI
