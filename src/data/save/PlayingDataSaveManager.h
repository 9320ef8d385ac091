#pragma once

#include "core/MonoSingleton.h"
#include "data/save/FriendDataSave.h"
#include "data/save/PlayingDataSave.h"
#include "data/save/PlayingUIDataSave.h"
#include "data/save/SaveEncrypt.h"

namespace gf {

/// Holds the three save records, which it loads when it is created.
class PlayingDataSaveManager : public MonoSingleton<PlayingDataSaveManager> {
public:
    PlayingDataSave pData;
    PlayingUIDataSave pUiData;
    FriendDataSave friendData;

    /// A missing or damaged file gives a new record. Applies the saved language and frame rate.
    void Load();
    void ApplyFrameRate() const;

    // A failed write is logged and answers false. Play goes on, and the next write that succeeds makes up for it.
    bool Save();
    bool SaveUI();
    bool SaveFriend();
    /// Makes the present map the save point.
    bool SaveMap();
    /// Saves a few seconds from now, once however often it is asked meanwhile.
    void DelaySave();

protected:
    void OnCreate() override { Load(); }

private:
    Routine SaveLater();

    SaveEncrypt saveEnc{SaveEncrypt::kRecordFolder};
    RoutineHandle co;
};

}  // namespace gf
