/*
 * Converts between tick counts and calendar dates, texts and the device's clock. The calendar work
 * is done by std::chrono, whose days count from 1970, so kDaysBefore1970 shifts them to and from
 * year 1. Parse and ParseExact both collect six numbers and let FromPieces check them, while
 * ParseExact and ToString walk a pattern in the same runs of equal letters. Results end in the
 * DateTime constructor from ticks, which keeps them between 0 and kMaxTicks.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/FreshStart.h"
#include "engine/base/Strings.h"

namespace gf {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBefore1970 = 719'162;
// The last tick of 9999-12-31: years 1 to 9999 have 3,652,059 days, and counting starts at 0.
constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

/// Year, month, day, hour, minute and second, and the letter of each in a pattern.
using Pieces = std::array<int, 6>;
// A letter's position here is its index in Pieces, so both must keep one order. Case matters: M is
// the month at 1, m the minute at 4.
constexpr std::string_view kPieceLetters = "yMdHms";

std::mutex gClockMutex;
std::function<DateTime()> gClock;

const KeptForGood kept([] { DateTime::SetClock({}); });

chrono::year_month_day Calendar(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

chrono::year_month_day Calendar(int year, int month, int day) { return chrono::year(year) / month / day; }

// Only ok() knows the lengths of months: it refuses 2023-02-29 and also month 0 or day 0. The
// constructor makes no such check, so parsed numbers must pass through here first.
std::optional<DateTime> FromPieces(const Pieces& pieces) {
    const auto [year, month, day, hour, minute, second] = pieces;
    if (year < 1 || month > 12 || day > 31 || !Calendar(year, month, day).ok()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

// Takes at most `most` digits and leaves the rest: with 4 and 4, "2024-03" gives 2024 and leaves
// "-03". On failure the text is untouched. `fewest` must be at least 1, since ParseInt's result is
// used unchecked.
bool TakeDigits(std::string_view& text, size_t fewest, size_t most, int& number) {
    const size_t count = std::min({text.find_first_not_of("0123456789"), text.size(), most});
    if (count < fewest) return false;
    number = *ParseInt(text.substr(0, count));
    text.remove_prefix(count);
    return true;
}

bool TakeOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == characters.npos) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes the pattern's first letter with its repeats.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. If it is a single run to its end, the search gives npos and
    // substr takes it whole.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

// A clock that was set answers for local time and UTC alike. It runs while the mutex is held, so
// it must not call Now, UtcNow or SetClock itself: std::mutex cannot be locked twice by one
// thread.
DateTime ReadClock(bool local) {
    const std::lock_guard lock(gClockMutex);
    if (gClock) return gClock();
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    // Zeroed, so that for UTC the offset added below is 0. Otherwise localtime_r fills in the
    // seconds east of UTC, such as 3600 for one hour ahead.
    tm zone{};
    if (local) localtime_r(&now.tv_sec, &zone);
    return DateTime(kDaysBefore1970 * kTicksPerDay + (now.tv_sec + zone.tm_gmtoff) * kTicksPerSecond +
                    now.tv_nsec / 100);
}

}  // namespace

// The clamp also keeps DateTime's sums from overflowing: a date and such a span are each at most
// about 3.2e18 ticks, and twice that still fits in an int64_t.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::clamp(ToInt<int64_t>(std::round(seconds * kTicksPerSecond)), -kMaxTicks, kMaxTicks)};
}

DateTime::DateTime(int64_t ticks) : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime((chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count() + kDaysBefore1970) *
                   kTicksPerDay +
               hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond) {}

DateTime DateTime::Now() { return ReadClock(true); }
DateTime DateTime::UtcNow() { return ReadClock(false); }

void DateTime::SetClock(std::function<DateTime()> clock) {
    const std::lock_guard lock(gClockMutex);
    gClock = std::move(clock);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    if (text.ends_with('Z')) text.remove_suffix(1);
    // Pieces that the text leaves out stay 0, so a date alone means midnight.
    Pieces pieces{};
    const auto take = [&](std::string_view separators, int piece) {
        return TakeOneOf(text, separators) && TakeDigits(text, 1, 2, pieces[piece]);
    };
    if (!TakeDigits(text, 4, 4, pieces[0]) || !take("-/", 1) || !take("-/", 2)) return std::nullopt;
    // An hour needs its minutes: "2024-03-09 18" is refused. Seconds may be missing, and a
    // fraction can only follow seconds.
    if (!text.empty() && !(take(" T", 3) && take(":", 4))) return std::nullopt;
    if (!text.empty() && !take(":", 5)) return std::nullopt;
    const std::optional<double> fraction = text.starts_with('.') ? ParseDouble(text) : std::nullopt;
    const std::optional<DateTime> time = FromPieces(pieces);
    // Whatever is left must be a fraction below 1. Text that does not start with a point counts as
    // 1 here and is refused.
    if (!time || (!text.empty() && fraction.value_or(1) >= 1)) return std::nullopt;
    return time->AddSeconds(fraction.value_or(0));
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Date pieces that the pattern lacks become 1 and time pieces 0, so "18:30" read with "HH:mm"
    // is 18:30 on the first day of year 1.
    Pieces pieces = {1, 1, 1};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const size_t piece = kPieceLetters.find(run.front()); piece != run.npos) {
            // The run's length is the fewest digits allowed: "d" takes one or two, "dd" exactly
            // two.
            if (!TakeDigits(text, run.size(), piece == 0 ? 4 : 2, pieces[piece])) return std::nullopt;
        } else {
            if (!text.starts_with(run)) return std::nullopt;
            text.remove_prefix(run.size());
        }
    }
    return text.empty() ? FromPieces(pieces) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Pieces pieces = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const size_t piece = kPieceLetters.find(run.front());
        if (piece == run.npos) {
            text += run;
        } else {
            // The run's length is the least width, filled with zeros: day 9 gives "9" for "d" and
            // "09" for "dd". Only "yy" shortens its number, 2024 to 24.
            text += fmt::format("{:0{}}", run == "yy" ? Year() % 100 : pieces[piece], run.size());
        }
    }
    return text;
}

DateTime DateTime::AddMonths(int months) const {
    chrono::year_month_day day = Calendar(ticks_) + chrono::months(months);
    // Adding months in chrono leaves the day number alone, so 2024-01-31 plus one month is first
    // an invalid 31 February and then becomes the 29th.
    if (!day.ok()) day = day.year() / day.month() / chrono::last;
    // Adding the difference in days, 29 in that example, keeps the time of day.
    return AddDays((chrono::sys_days(day) - chrono::sys_days(Calendar(ticks_))).count());
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).day())); }

void Codec<DateTime>::Read(DateTime& target, const Value& value, const ReadContext&) {
    const std::string text = value.AsText();
    // Text that is not empty must be a date, even if it is all digits; ticks are read only from a
    // value that is not text.
    const std::optional<DateTime> time =
        value.IsText() && !text.empty() ? DateTime::Parse(text) : DateTime(value.AsLong());
    if (!time) value.Fail(fmt::format("'{}' is not a date", text));
    target = *time;
}

// The standard pattern ends at seconds, so a fraction of a second is lost when a date is stored.
Value Codec<DateTime>::Write(const DateTime& source) { return source.ToString(); }

}  // namespace gf
