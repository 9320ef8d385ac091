#include "core/DefineUI.h"

#include <gtest/gtest.h>

namespace gf::DefineUI {
namespace {

TEST(DefineUI, LargeNumbersAreShortened) {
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
        {Star(3), "★★★"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace gf::DefineUI
