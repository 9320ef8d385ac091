/*
 * Keeps the whole mission list in memory until it is marked dirty, while a lookup by mission id
 * reads its row anew. A missing row is inserted first, then the weekly reset may clear its
 * progress and save the next due date. That reset runs only on internet time; without it, progress
 * and due date stay as they are.
 */
#include "data/player/DbHelperPlayer2.h"

#include "core/Define.h"
#include "engine/base/Log.h"
#include "online/InternetStatus.h"

namespace gf {
namespace {

constexpr int kSaturday = 6;
constexpr int kDaysPerWeek = 7;

// On a Saturday the answer is a week later, so a reset does not fall due again the same day:
// Wednesday (3) gives 3 days, Saturday (6) gives 7.
DateTime NextSaturday(DateTime now) {
    const int daysLeft = kSaturday - now.DayOfWeek();
    return now.Date().AddDays(daysLeft == 0 ? kDaysPerWeek : daysLeft);
}

}  // namespace

Rows<TUserMission> DbHelperPlayer2::GetTUserMissionList(bool dirty) {
    if (dirty || _isDirty) {
        bufferMissionList = PlayerDB2().ExecuteQuery<TUserMission>("select * from TUserMissions ");
        _isDirty = false;
    }
    return bufferMissionList;
}

bool DbHelperPlayer2::DeleteTUserMission(int missionId) {
    _isDirty = true;
    return Execute(DB_LIST::Player2, "delete from TUserMissions where missionId = ?", {missionId});
}

std::shared_ptr<TUserMission> DbHelperPlayer2::GetTUserMissionCore(int missionId, bool resetEveryFriday) {
    auto row = PlayerDB2().QueryFirst<TUserMission>("select * from TUserMissions where missionId = ?", {missionId});
    const bool isNew = !row;
    if (isNew) {
        row = std::make_shared<TUserMission>();
        row->missionId = missionId;
        // A date long past makes the new row due at once.
        row->updateDate = DateTime(2019, 1, 1).ToString(Define::dateFormat);
        row->id = Insert(*row, DB_LIST::Player2);
        if (row->id == 0) return nullptr;
        _isDirty = true;
    }
    if (isNew || resetEveryFriday) ResetIfDue(*row);
    return row;
}

void DbHelperPlayer2::ResetIfDue(TUserMission& row) {
    const auto clock = InternetStatus::Instance();
    if (!clock || !clock->IsUseInternetTime()) return;
    _isDirty = true;
    const DateTime due = row.UpdateDate();
    const DateTime now = clock->internetTime();
    if (now < due) return;
    row.progress = row.receiveItemProgress = 0;
    row.updateDate = NextSaturday(now).ToString(Define::dateFormat);
    LogInfo(row.updateDate);
    row.SaveToPlayerDB2();
}

}  // namespace gf
