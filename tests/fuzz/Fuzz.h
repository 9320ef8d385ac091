#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gf {

/// Gives `target` the samples, and then damaged copies of them, until the test fails. Among the ordinary tests that is
/// `count` copies, the same in every run. In glimmerfold-fuzz, libFuzzer takes over and ends the process.
void Fuzz(const std::vector<std::string>& samples, int count, const std::function<void(const std::string&)>& target);

}  // namespace gf
