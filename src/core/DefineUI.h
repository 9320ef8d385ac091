#pragma once

#include <cstdint>
#include <string>

/// Numbers as the gauges and damage labels show them.
namespace gf::DefineUI {

std::string Star(int count);
/// "500/99,999", "150K/2M".
std::string HPSPTextCal(int curr, int max);
/// "100,000", "150K", "2M".
std::string LeftHPSPTextCal(int64_t curr);
/// "99998", "123.456K", "1.5M".
std::string DamageTextCal(float damage);

}  // namespace gf::DefineUI
