/*
 * Words a bonus event for the player and works out whether it runs and when it ends. A row with
 * dailyBonus 1 keeps hours of the day in bonusFrom and bonusTo, any other keeps full date-times.
 * EndInMin unwraps the parsed end without a check, so IsPassValidate has to hold first.
 */
#include "data/sheets/MBonusExtras.h"

#include <algorithm>

#include "data/sheets/Schedule.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace gf {
namespace {

constexpr int kWholeDamage = 100;

}  // namespace

std::string MBonusExtras::BonusText() const {
    std::vector<std::string> labels;
    if (expExtra > 0) labels.push_back(Format("EXP+{0}%  ", expExtra));
    if (dropExtra > 0) labels.push_back(Format("DROP+{0}%  ", dropExtra));
    // The damage column is the whole factor: 150 deals half as much again, which the player reads as +50%.
    if (const int gain = dmgExtra - kWholeDamage; dmgExtra > 0 && gain != 0) {
        // A loss brings its own minus sign: a factor of 80 gives a gain of -20 and reads "DMG-20%
        // ".
        labels.push_back(Format(gain > 0 ? "DMG+{0}%  " : "DMG{0}%  ", gain));
    }
    return Join(labels, "/");
}

int MBonusExtras::EndInMin() const {
    const DateTime now = Schedule::Now();
    const DateTime lastSecondOfToday = now.Date().AddDays(1).AddSeconds(-1);
    // An end hour of 24 would be tomorrow's midnight, so it is cut to 23:59:59 today.
    const DateTime end = dailyBonus == 1 ? std::min(now.Date().AddHours(ParseInt(bonusTo).value()), lastSecondOfToday)
                                         : DateTime::Parse(bonusTo).value();
    return ToInt((end - now).TotalMinutes());
}

bool MBonusExtras::IsTodayDailyBonus() const { return Schedule::RunsToday(active, dayCode) && dailyBonus == 1; }

bool MBonusExtras::IsPassValidate() const {
    return Schedule::RunsToday(active, dayCode) && Schedule::IsInWindow(dailyBonus, bonusFrom, bonusTo);
}

}  // namespace gf
