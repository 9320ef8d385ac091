#pragma once

#include <string>

#include "core/SplitValue.h"
#include "data/db/SaveAbleEntities.h"

namespace gf {

/// The player's progress on one mission. It lives in the second player database.
struct TUserMission : SaveAbleEntities<TUserMission> {
    static constexpr std::string_view kName = "TUserMission";

    int id = 0;
    int_ missionId;
    /// Kills, visits or floors.
    int_ progress;
    /// The progress already rewarded.
    int_ receiveItemProgress;
    int_ clearCount;
    int isActivate = 0;
    /// When the tower's progress is next reset.
    std::string updateDate;
    FIELDS(id, missionId, progress, receiveItemProgress, clearCount, isActivate, updateDate)

    /// None when the master tables no longer have the mission.
    std::shared_ptr<gf::MMission> MMission() const;
    /// The trusted time when the text is no date.
    DateTime UpdateDate() const;
    bool isReceiveRewardAble() const { return receiveItemProgress < progress; }
    bool IsClear() const;
    std::string ProgressString() const;
};

}  // namespace gf
