/*
 * Measures the seconds since a saved tick on the internet clock and compares them with a limit.
 * With no clock in use there is no elapsed time, and both answers fall to the closed window.
 */
#include "data/save/SaveHelper.h"

#include <algorithm>
#include <optional>

#include "online/InternetStatus.h"

namespace gf {
namespace {

std::optional<double> SecondsSince(int64_t tick) {
    const auto clock = InternetStatus::Instance();
    if (!clock || !clock->IsUseInternetTime()) return std::nullopt;
    return (clock->internetTime() - DateTime(tick)).TotalSeconds();
}

}  // namespace

bool SaveHelper::BaseCal(int64_t effTick, int secLimit) {
    const std::optional<double> elapsed = SecondsSince(effTick);
    return elapsed && *elapsed <= secLimit;
}

// With a limit of 60, 45 seconds elapsed leave 15, and 70 give 0 rather than -10. At exactly 60
// this gives 0 while BaseCal still answers true.
int SaveHelper::TimeLeft(int64_t effTick, int secLimit) {
    const std::optional<double> elapsed = SecondsSince(effTick);
    return elapsed ? std::max(ToInt(secLimit - *elapsed), 0) : 0;
}

}  // namespace gf
