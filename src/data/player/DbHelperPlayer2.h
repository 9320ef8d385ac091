#pragma once

#include "data/db/DbHelper.h"
#include "data/player/TUserMission.h"

namespace gf {

/// The player's progress on missions. Callers change a row, save it with SaveToPlayerDB2, and then ask for the list
/// with `dirty` set.
class DbHelperPlayer2 : public DbHelper<DbHelperPlayer2> {
public:
    Rows<TUserMission> GetTUserMissionList(bool dirty = false);
    /// Creates the row when it is missing; none only when that fails.
    std::shared_ptr<TUserMission> GetTUserMission(int missionId) { return GetTUserMissionCore(missionId, false); }
    /// The same, but the progress starts again when Friday ends.
    std::shared_ptr<TUserMission> GetTowerTUserMission(int missionId) { return GetTUserMissionCore(missionId, true); }
    bool DeleteTUserMission(int missionId);

private:
    void DropCaches() override { _isDirty = true; }
    std::shared_ptr<TUserMission> GetTUserMissionCore(int missionId, bool resetEveryFriday);
    void ResetIfDue(TUserMission& row);

    Rows<TUserMission> bufferMissionList;
    bool _isDirty = true;
};

}  // namespace gf
