#include "data/sheets/MBonusExtras.h"

#include <algorithm>

#include "data/sheets/Schedule.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace gf {

std::string MBonusExtras::BonusText() const {
    const std::pair<const char*, int> extras[] = {
        {"EXP+{0}%  ", expExtra}, {"DROP+{0}%  ", dropExtra}, {"DMG+{0}%  ", dmgExtra}};
    std::vector<std::string> labels;
    for (const auto& [label, percent] : extras) {
        if (percent > 0) labels.push_back(Format(label, percent));
    }
    return Join(labels, "/");
}

int MBonusExtras::EndInMin() const {
    const DateTime now = Schedule::Now();
    const DateTime lastSecondOfToday = now.Date().AddDays(1).AddSeconds(-1);
    const DateTime end = dailyBonus == 1 ? std::min(now.Date().AddHours(ParseInt(bonusTo).value()), lastSecondOfToday)
                                         : DateTime::Parse(bonusTo).value();
    return ToInt((end - now).TotalMinutes());
}

bool MBonusExtras::IsTodayDailyBonus() const { return Schedule::RunsToday(active, dayCode) && dailyBonus == 1; }

bool MBonusExtras::IsPassValidate() const {
    return Schedule::RunsToday(active, dayCode) && Schedule::IsInWindow(dailyBonus, bonusFrom, bonusTo);
}

}  // namespace gf
