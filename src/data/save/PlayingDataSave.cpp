/*
 * Holds the rules for changing the main record and for bringing it up to date. After a load,
 * InitAddSaveData points the warp at the last map, gives a new record its defaults, migrates it by
 * version, drops expired friends and works out the next gift id. HP and SP are entries found by
 * character id. The pending warp itself lives in WarpPoint, outside the record.
 */
#include "data/save/PlayingDataSave.h"

#include <algorithm>

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/db/DbInstance.h"
#include "data/gift/DbHelperGift.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/SaveHelper.h"
#include "data/save/TrainingStep.h"
#include "field/map/WarpPoint.h"
#include "online/InternetStatus.h"

namespace gf {
namespace {

// A new step in Migrate needs this raised with it, or the step would run again on every load.
constexpr int kCurrentVersion = 5;
constexpr int kStartingVitals = 500;
constexpr int kStartingQuestKeys = 10;

}  // namespace

void PlayingDataSave::Fields(FieldList& list) {
    list.Add("isAppReviewed", isAppReviewed);
    list.Add("saveMap", saveMap);
    list.Add("lastMap_", lastMap_);
    // The explicit template argument picks the member that FIELDS declares; a plain call would
    // choose this function again.
    Fields<FieldList>(list);
}

void PlayingDataSave::SetLastMap(MAPENUM map) {
    lastMap_ = map;
    if (ExClass::IsInTown(map)) lastTown = map;
}

MAPENUM PlayingDataSave::NextMap() const { return WarpPoint::NextMap.value_or(lastMap_); }

void PlayingDataSave::SetHP(int id, int hp) {
    if (HPSPSaveData* vitals = FindVitals(id)) vitals->hp = hp;
}

void PlayingDataSave::SetSP(int id, int sp) {
    if (HPSPSaveData* vitals = FindVitals(id)) vitals->sp = sp;
}

// Goes through Vitals because, unlike SetHP and SetSP, it must create a missing entry.
void PlayingDataSave::FillVitals(int id) { Vitals(id) = {id, Define::MAX_HPSP, Define::MAX_HPSP}; }

HPSPSaveData* PlayingDataSave::FindVitals(int id) {
    const auto found = std::ranges::find(hpspData, id, &HPSPSaveData::id);
    return found != hpspData.end() ? &*found : nullptr;
}

HPSPSaveData& PlayingDataSave::Vitals(int id) {
    if (HPSPSaveData* vitals = FindVitals(id)) return *vitals;
    // The reference points into the vector, so it must not be kept across a call that may add
    // another entry.
    return hpspData.emplace_back(HPSPSaveData{id, kStartingVitals, kStartingVitals});
}

void PlayingDataSave::AddFriend(TFriedDataLocal friend_) {
    // A friend already along keeps the original start time, and nothing is saved.
    if (std::ranges::count(friendData, friend_.userId, &TFriedDataLocal::userId) > 0) return;
    while (friendData.size() >= maxFriend) friendData.erase(friendData.begin());
    // Overwrites whatever start time the caller passed, so the stay is counted from here.
    friend_.friendStartTick = InternetStatus::Instance()->internetTime().Ticks();
    friendData.push_back(std::move(friend_));
    PlayingDataSaveManager::Instance()->Save();
}

void PlayingDataSave::InitAddSaveData() {
    WarpPoint::NextMap = lastMap_;
    // A new record has version 0. The defaults make it 1, and Migrate then runs all its steps, so
    // this order matters.
    if (saveVersion <= 0) ApplyFirstDefaults();
    Migrate();
    InitAddSaveDataFriend();
    // Comes after the defaults, which would otherwise reset the id found here.
    FindNextGiftId();
}

void PlayingDataSave::InitAddSaveDataFriend() {
    std::erase_if(friendData, [](const TFriedDataLocal& friend_) {
        return !SaveHelper::BaseCal(friend_.friendStartTick, Define::friendTimerSec);
    });
}

void PlayingDataSave::ApplyFirstDefaults() {
    // Set to 1 rather than kCurrentVersion, so that Migrate still fills in what the later versions
    // added.
    saveVersion = 1;
    WarpPoint::NextSpawnPoint = "main";
    hpspData.clear();
    UI_Status_ON = UI_Log_ON = UI_Skill_ON = MonX2 = ZoomOn = isAppReviewed = false;
    UI_Status_Map_STATUS = MAP_STATUS::HIDE;
    bgm = se = 1;
    DmgShow = EffOn = EggOn = Vibrate = jumpse = atkse = itemse = true;
    autoAtkStartTick = autoItemStartTick = goldX2StartTick = exp50PerStartTick = 0;
    dropX2StartTick = atkX2StartTick = atkSpdX2StartTick = 0;
    lang = LANGUAGE::JPN;
    appVersion = dugeonLvPlus = 0;
    currentGiftLevelId = Define::minNormalGiftId;
    trainingStep = kTutorialNotOffered;
}

void PlayingDataSave::Migrate() {
    // The steps build on each other from oldest to newest: a record at version 2 passes through
    // all three, one at version 4 only through the last.
    if (saveVersion < 3) {
        questKeyCount = kStartingQuestKeys;
        partyKey.clear();
        questKeyTick = 0;
    }
    if (saveVersion < 4) {
        UI_QuestView_ON = false;
        HFrameOn = true;
    }
    if (saveVersion < 5) autoTakeItemAll = true;
    // Taking the larger value leaves a record with a higher version number as it is.
    saveVersion = std::max(saveVersion, kCurrentVersion);
}

void PlayingDataSave::FindNextGiftId() {
    // Until the database is ready, the id already in the record stands.
    if (!DbInstance::IsReady()) return;
    currentGiftLevelId = Define::minNormalGiftId;
    for (const int id : DbHelperGift::Instance()->GetGiftIdList()) {
        // Ends one past the highest id in the ordinary range, whatever the list's order. If the
        // minimum were 1, ids 7, 1 and 2 would give 8, leaving the gap unfilled; an empty list
        // gives the minimum.
        if (id >= currentGiftLevelId && id < Define::maxNormalGiftId) currentGiftLevelId = id + 1;
    }
}

}  // namespace gf
