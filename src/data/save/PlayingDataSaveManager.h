#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/GlobalEnum.h"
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

    /// A damaged file is set aside and its previous generation loaded; with neither, a new record. Applies the saved
    /// language and frame rate.
    void Load();
    /// What the player has to be told about records that could not be loaded, once each, in their language.
    std::vector<std::string> TakeNotices() { return std::exchange(notices_, {}); }
    /// The language last chosen on this device, or else the device's own: for when the record that held it is lost.
    static LANGUAGE KnownLanguage();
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

    /// Where a record came from: one of its generations, nowhere, or nowhere because the file was damaged.
    enum class Found { Record, Nothing, Damaged };

    /// Sets damaged_ to where the damaged generations were set aside, or clears it.
    template <class Record>
    Found LoadRecord(Record& record, std::string_view file);
    /// Where it was set aside, or nothing when it could not be moved.
    Path SetAsideDamaged(std::string_view file) const;
    /// Tells the player of a record that was damaged or missing; `more` follows what it says was reset.
    void Tell(Found found, MTEXT_NUM lost, const std::string& more = "");
    /// For a player who has a name: the start of play after the tutorial, in the first town, whole.
    void ResumeInTown();

    SaveEncrypt saveEnc{SaveEncrypt::kRecordFolder};
    RoutineHandle co;
    std::vector<std::string> notices_;
    std::vector<Path> damaged_;
};

}  // namespace gf
