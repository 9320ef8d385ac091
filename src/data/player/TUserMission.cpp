/*
 * Judges a mission's progress by combining the saved row with its master, which is looked up anew
 * on each call. The master's type decides what the progress number means and whether it can be
 * shown as a count.
 */
#include "data/player/TUserMission.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MMission.h"
#include "engine/base/Strings.h"
#include "online/InternetStatus.h"

namespace gf {

std::shared_ptr<MMission> TUserMission::MMission() const {
    return DbHelperMaster::Instance()->GetMMissionById(missionId);
}

DateTime TUserMission::UpdateDate() const {
    // Slashes become dashes first, so that text written with either separator can match the one
    // format.
    if (const auto date = DateTime::ParseExact(ReplaceAll(updateDate, "/", "-"), Define::dateFormat)) return *date;
    // The fallback is the present moment, so it moves on from call to call.
    const auto clock = InternetStatus::Instance();
    return clock ? clock->internetTime() : DateTime::Now();
}

bool TUserMission::IsClear() const {
    const auto mission = MMission();
    if (!mission) return false;
    switch (mission->missionType()) {
        case MISSION_TYPE::KILL_MONSTER: return progress >= mission->requireCount;
        // One visit is enough here; requireCount is not consulted.
        case MISSION_TYPE::BEEN_TO_MAP: return progress > 0;
        default: return false;
    }
}

std::string TUserMission::ProgressString() const {
    if (IsClear()) return "<color=yellow>Complete</color>";
    const auto mission = MMission();
    if (!mission || mission->missionType() != MISSION_TYPE::KILL_MONSTER) return "";
    // For a count of 10, a progress of 9 reads "9/10"; at 10, IsClear() has already returned the
    // finished text.
    return fmt::format("{0}/{1}", progress.value(), mission->requireCount.value());
}

}  // namespace gf
