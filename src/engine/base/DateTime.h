#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Fields.h"

namespace gf {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A length of time in ticks of 100 ns. It may be negative.
struct TimeSpan {
    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The whole span in one unit.
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

    // Its pieces, as a clock shows them.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and time without a zone, from year 1 (the default) to year 9999. Arithmetic stops at those ends.
class DateTime {
public:
    static constexpr std::string_view kStandardPattern = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    /// Ticks of 100 ns since the start of year 1.
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's local time.
    static DateTime Now();
    static DateTime UtcNow();
    /// Replaces the clock behind both, for every thread. An empty function brings the device's clock back.
    static void SetClock(std::function<DateTime()> clock);

    /// Reads "2024-03-09" or "2024/3/9", perhaps followed (after a space or "T") by "18:30", "18:30:05" or
    /// "18:30:05.25". A trailing "Z" is ignored.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads only what ToString writes with this pattern, whose year has four digits.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// The pattern's yyyy, yy, MM, dd, HH, mm and ss are replaced; single letters give no leading zero.
    std::string ToString(std::string_view pattern = kStandardPattern) const;

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// From Sunday 0 to Saturday 6.
    int DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
    /// The same day at 00:00.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks_ % kTicksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the month lacks becomes its last.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
};

DECLARE_CODEC(DateTime);  // Text in the standard pattern. Also read from ticks; null or "" is year 1.

}  // namespace gf
