#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "data/save/TFriedDataLocal.h"
#include "engine/base/Fields.h"

namespace gf {

struct HPSPSaveData {
    int id = 0;
    int hp = 0;
    int sp = 0;
    FIELDS(id, hp, sp)
};

/// A vector that is saved as an object rather than as a list.
struct SavedPosition : Vec3 {
    SavedPosition(Vec3 position = {}) : Vec3(position) {}
    FIELDS(x, y, z)
};

/// The main saved record: where the player is, the options and the progress flags. Only AddFriend writes the file.
class PlayingDataSave {
public:
    static constexpr size_t maxFriend = 2;

    bool isAppReviewed = false;
    /// Where the last save point was.
    MAPENUM saveMap = MAPENUM::TRN_052;
    MAPENUM lastTown = MAPENUM::PUD_TOWN_1001;
    /// The cell on which the main character last entered the map.
    SavedPosition lastPosition;
    std::vector<HPSPSaveData> hpspData;

    // Which panels of the HUD are shown.
    bool UI_Status_ON = false;
    MAP_STATUS UI_Status_Map_STATUS = MAP_STATUS::HIDE;
    bool UI_Log_ON = false, UI_QuestView_ON = false, UI_Skill_ON = false;

    // Options
    float bgm = 1, se = 1;
    bool jumpse = true, atkse = true, itemse = true;
    bool autoTakeItemAll = true, DmgShow = true, EffOn = true, MonX2 = false;
    bool HFrameOn = true, EggOn = true, ZoomOn = false, Vibrate = true;
    LANGUAGE lang = LANGUAGE::JPN;

    // When each boost was last started, in ticks of the trusted clock.
    int64_t autoAtkStartTick = 0, x2StartTick = 0, autoItemStartTick = 0, speedLimitStartTick = 0;
    int64_t atkLimitStartTick = 0, magicLimitStartTick = 0, atkSpdLimitStartTick = 0, luckyLimitStartTick = 0;
    int64_t moreStatusStartTick = 0, goldX2StartTick = 0, exp50PerStartTick = 0, dropX2StartTick = 0;
    int64_t atkX2StartTick = 0, atkSpdX2StartTick = 0;

    /// The id of the next ordinary gift.
    int currentGiftLevelId = 0;
    int trainingStep = 0;
    int saveVersion = 0;
    /// The app version that was last patched for.
    int appVersion = 0;
    /// The extra level of the dungeon being entered.
    int dugeonLvPlus = 0;
    std::string partyKey;
    int64_t questKeyTick = 0;
    int questKeyCount = 0;
    /// Oldest first.
    std::vector<TFriedDataLocal> friendData;

    /// Lists the fields up to "lastMap_", whose stored name keeps its underscore, and then the others.
    void Fields(FieldList& list);
    FIELDS(lastTown, lastPosition, hpspData, UI_Status_ON, UI_Status_Map_STATUS, UI_Log_ON, UI_QuestView_ON,
           UI_Skill_ON, bgm, se, jumpse, atkse, itemse, autoTakeItemAll, DmgShow, EffOn, MonX2, HFrameOn, EggOn, ZoomOn,
           Vibrate, autoAtkStartTick, x2StartTick, autoItemStartTick, speedLimitStartTick, atkLimitStartTick,
           magicLimitStartTick, atkSpdLimitStartTick, luckyLimitStartTick, moreStatusStartTick, currentGiftLevelId,
           trainingStep, goldX2StartTick, exp50PerStartTick, dropX2StartTick, atkX2StartTick, atkSpdX2StartTick, lang,
           saveVersion, appVersion, dugeonLvPlus, partyKey, questKeyTick, questKeyCount, friendData)

    MAPENUM lastMap() const { return lastMap_; }
    /// A town becomes lastTown as well.
    void SetLastMap(MAPENUM map);
    /// The target of a pending warp, else the map the player is on.
    MAPENUM NextMap() const;

    // Reading gives a character without an entry one; setting does not.
    int GetHP(int id) { return Vitals(id).hp; }
    int GetSP(int id) { return Vitals(id).sp; }
    void SetHP(int id, int hp);
    void SetSP(int id, int sp);
    /// Whole HP and SP, as after a full recovery: the character's maxima cut them down when it next takes the field.
    void FillVitals(int id);

    /// Takes a friend character along, in place of the oldest when there is no room.
    void AddFriend(TFriedDataLocal friend_);

    /// Brings a new or just loaded record up to date.
    void InitAddSaveData();
    /// Sends home the friend characters whose time is up.
    void InitAddSaveDataFriend();

private:
    HPSPSaveData* FindVitals(int id);
    HPSPSaveData& Vitals(int id);
    void ApplyFirstDefaults();
    void Migrate();
    void FindNextGiftId();

    MAPENUM lastMap_ = MAPENUM::TRN_052;
};

}  // namespace gf
