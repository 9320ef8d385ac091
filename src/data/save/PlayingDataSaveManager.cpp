#include "data/save/PlayingDataSaveManager.h"

#include "core/Define.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/object/Clock.h"
#include "presentation/sound/Sound.h"

namespace gf {
namespace {

constexpr const char* kPlayFile = "gameicon";
constexpr const char* kUiFile = "uiicon";
constexpr const char* kFriendFile = "uifricon";

constexpr float kSaveDelaySeconds = 5;
constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 40;

template <class Record>
void LoadRecord(Record& record, const SaveEncrypt& folder, std::string_view file) {
    record = FromJson<Record>(folder.Load(file)).value_or(Record{});
}

template <class Record>
bool SaveRecord(const Record& record, const SaveEncrypt& folder, std::string_view file) {
    return RunLogged([&] { folder.Save(ToJson(record), file); });
}

}  // namespace

void PlayingDataSaveManager::Load() {
    LoadRecord(pData, saveEnc, kPlayFile);
    pData.InitAddSaveData();
    LoadRecord(pUiData, saveEnc, kUiFile);
    LoadRecord(friendData, saveEnc, kFriendFile);
    friendData.InitFriendSaveData();

    Define::CURRENT_LANG = pData.lang;
    ApplyFrameRate();
    Device::SetPreference("lastsetlang", static_cast<int>(pData.lang));
}

void PlayingDataSaveManager::ApplyFrameRate() const {
    Clock::SetTargetFrameRate(pData.HFrameOn ? kHighFrameRate : kLowFrameRate);
}

bool PlayingDataSaveManager::Save() { return SaveRecord(pData, saveEnc, kPlayFile); }

bool PlayingDataSaveManager::SaveUI() { return SaveRecord(pUiData, saveEnc, kUiFile); }

bool PlayingDataSaveManager::SaveFriend() { return SaveRecord(friendData, saveEnc, kFriendFile); }

bool PlayingDataSaveManager::SaveMap() {
    pData.saveMap = pData.lastMap();
    if (const Ref<Sound> sound = Sound::Instance()) sound->PlaySe(SE_UI::ui_save);
    return Save();
}

void PlayingDataSaveManager::DelaySave() {
    if (!co) co = StartRoutine(SaveLater());
}

Routine PlayingDataSaveManager::SaveLater() {
    co_await Seconds(kSaveDelaySeconds);
    Save();
}

}  // namespace gf
