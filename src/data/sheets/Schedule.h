// When the rows of the live sheets apply. Everything here goes by the internet time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GlobalEnum.h"
#include "engine/base/DateTime.h"

namespace gf {

namespace Schedule {

DateTime Now();
bool IsTimeTrusted();

/// The row is active, the time is trusted, and `dayCode` ("SAT|SUN", "ALL") names today.
bool RunsToday(int active, std::string_view dayCode);
/// The window is two hours of the day when `daily` is 1, else two date-times. Its end lies outside.
bool IsInWindow(int daily, std::string_view from, std::string_view to);
/// Today's date in that pattern followed by the code, as a number. None when that is no 32-bit integer.
std::optional<int> IdOfToday(std::string_view datePattern, std::string_view code);

/// Reads "d", "d-M" or "d-M-y" as that day at 00:00; today fills in the rest. An empty text, or one with more
/// pieces, gives the device's time. None for a day that does not exist.
std::optional<DateTime> ShortDate(std::string_view text);
/// Whether now lies between two short dates, which may straddle the new year. Two empty ones mean always.
bool IsBetweenShortDates(std::string_view from, std::string_view to, TimeSpan intoLastDay = {});

}  // namespace Schedule

/// The wording of a live row in the current language.
const std::string& InCurrentLanguage(const std::string& japanese, const std::string& english);

}  // namespace gf
