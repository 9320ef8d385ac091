/*
 * Answers when live rows apply, reading the current time through Now, which uses the device's
 * clock only while there is no InternetStatus. RunsToday asks for an active row, a trusted time
 * and the right weekday, and IsInWindow narrows that to hours or date-times. Text that does not
 * parse comes back as none and closes the window instead of throwing.
 */
#include "data/sheets/Schedule.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Define.h"
#include "engine/base/Strings.h"
#include "online/InternetStatus.h"

namespace gf {
namespace Schedule {
namespace {

std::optional<DateTime> ExistingDay(int year, int month, int day) {
    // Going through the parser lets a day such as 31-2 come out as none.
    return DateTime::Parse(fmt::format("{:04}-{}-{}", year, month, day));
}

template <class T>
bool IsWithin(T now, std::optional<T> from, std::optional<T> to) {
    // Hours 9 to 12 match from 9:00 until 11:59. A window from 22 to 2 matches no hour, as the end
    // has to be the larger.
    return from && to && *from <= now && now < *to;
}

}  // namespace

DateTime Now() {
    const Ref<InternetStatus> status = InternetStatus::Instance();
    return status ? status->internetTime() : DateTime::Now();
}

bool IsTimeTrusted() {
    const Ref<InternetStatus> status = InternetStatus::Instance();
    return status && status->IsUseInternetTime();
}

bool RunsToday(int active, std::string_view dayCode) {
    if (active != 1 || !IsTimeTrusted()) return false;
    // The sheet's day codes are compared with the enumerator names of DAYOFWEEK, so renaming one
    // there changes which rows match.
    const std::string today = EnumName(static_cast<DAYOFWEEK>(Now().DayOfWeek()));
    return std::ranges::any_of(Split(dayCode, '|'),
                               [&](const std::string& day) { return day == today || day == "ALL"; });
}

bool IsInWindow(int daily, std::string_view from, std::string_view to) {
    return daily == 1 ? IsWithin(Now().Hour(), ParseInt(from), ParseInt(to))
                      : IsWithin(Now(), DateTime::Parse(from), DateTime::Parse(to));
}

std::optional<int> IdOfToday(std::string_view datePattern, std::string_view code) {
    // The parts are joined as text, not added, so a code of "07" keeps its zero.
    return ParseInt(Now().ToString(datePattern) + std::string(code));
}

std::optional<DateTime> ShortDate(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, '-');
    if (text.empty() || pieces.size() > 3) return DateTime::Now();
    // A piece that is no number counts as 0, and as there is no day or month 0 the date becomes
    // none.
    const auto piece = [&](size_t i, int today) { return i < pieces.size() ? ParseInt(pieces[i]).value_or(0) : today; };
    const DateTime now = Now();
    return ExistingDay(piece(2, now.Year()), piece(1, now.Month()), piece(0, now.Day()));
}

bool IsBetweenShortDates(std::string_view from, std::string_view to, TimeSpan intoLastDay) {
    if (from.empty() && to.empty()) return true;
    std::optional<DateTime> end = ShortDate(to);
    const std::optional<DateTime> start = ShortDate(from);
    if (start && end && *end < *start) end = ExistingDay(end->Year() + 1, end->Month(), end->Day());
    return start && end && *start <= Now() && Now() <= *end + intoLastDay;
}

}  // namespace Schedule

const std::string& InCurrentLanguage(const std::string& japanese, const std::string& english) {
    return static_cast<int>(Define::CURRENT_LANG) == 0 ? japanese : english;
}

}  // namespace gf
