#include "data/save/PlayingDataSaveManager.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/db/DbInstance.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TUserData.h"
#include "data/save/TrainingStep.h"
#include "engine/base/Format.h"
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
bool SaveRecord(const Record& record, const SaveEncrypt& folder, std::string_view file) {
    return RunLogged([&] { folder.Save(ToJson(record), file, /*keepPrevious=*/true); });
}

template <class Record>
std::optional<Record> Read(const std::string& text) {
    return text.empty() ? std::nullopt : FromJson<Record>(text);
}

bool HasNamedPlayer() {
    if (!DbInstance::IsReady()) return false;
    const auto user = DbHelperPlayer::Instance()->GetCurrentUserData();
    return user && !user->userName.empty();
}

}  // namespace

/// Leaves the current file good or absent, so that the next save can keep it as the previous generation.
template <class Record>
PlayingDataSaveManager::Found PlayingDataSaveManager::LoadRecord(Record& record, std::string_view file,
                                                                 MTEXT_NUM lost) {
    if (auto current = Read<Record>(saveEnc.Load(file))) {
        record = std::move(*current);
        return Found::Record;
    }
    // One that cannot be set aside cannot be replaced either, since both take a rename in the same folder.
    Path damaged;
    if (saveEnc.Exists(file) && RunLogged([&] { damaged = saveEnc.SetAside(file); }))
        LogError(fmt::format("{} was damaged, and is kept as {}", saveEnc.FileOf(file).string(), damaged.string()));
    if (auto previous = Read<Record>(saveEnc.LoadPrevious(file))) {
        record = std::move(*previous);
        return Found::Record;
    }
    record = Record{};
    if (damaged.empty()) return Found::Nothing;
    if (DbInstance::IsReady()) {
        notices_.push_back(
            Format(ExClass::Text(MTEXT_NUM::SYSTEM_SaveRecordDamaged), ExClass::Text(lost), damaged.string()));
    }
    return Found::Damaged;
}

void PlayingDataSaveManager::Load() {
    Define::CURRENT_LANG = KnownLanguage();  // For what has to be told before the record gives it.
    const Found play = LoadRecord(pData, kPlayFile, MTEXT_NUM::SYSTEM_LostPlayRecord);
    pData.InitAddSaveData();
    // A first start has its language chosen later, from the device.
    if (play != Found::Record && (play == Found::Damaged || HasNamedPlayer())) {
        pData.lang = KnownLanguage();
        if (HasNamedPlayer()) {
            // Back where a player who asked for a reset would be, rather than in the story and the tutorial again.
            pData.trainingStep = kTutorialDone;
            pData.saveMap = MAPENUM::PUD_TOWN_1001;
            pData.SetLastMap(MAPENUM::PUD_TOWN_1001);
            if (play == Found::Nothing) {
                notices_.push_back(Format(ExClass::Text(MTEXT_NUM::SYSTEM_SaveRecordMissing),
                                          ExClass::Text(MTEXT_NUM::SYSTEM_LostPlayRecord)));
            }
            Save();
        }
    }
    Define::CURRENT_LANG = pData.lang;
    LoadRecord(pUiData, kUiFile, MTEXT_NUM::SYSTEM_LostUiRecord);
    LoadRecord(friendData, kFriendFile, MTEXT_NUM::SYSTEM_LostFriendRecord);
    friendData.InitFriendSaveData();

    ApplyFrameRate();
    Device::SetPreference("lastsetlang", static_cast<int>(pData.lang));
}

LANGUAGE PlayingDataSaveManager::KnownLanguage() {
    const LANGUAGE device = Device::Language() == "ja" ? LANGUAGE::JPN : LANGUAGE::ENG;
    const int chosen = Device::GetPreference("lastsetlang", static_cast<int>(device));
    for (const LANGUAGE language : EnumValues<LANGUAGE>())
        if (static_cast<int>(language) == chosen) return language;
    return device;
}

void PlayingDataSaveManager::ApplyFrameRate() const {
    Clock::SetTargetFrameRate(pData.HFrameOn ? kHighFrameRate : kLowFrameRate);
}

bool PlayingDataSaveManager::Save() {
    // The device remembers the language apart from the record, so that a lost record can still be told of in it.
    const int language = static_cast<int>(pData.lang);
    if (Device::GetPreference("lastsetlang", -1) != language) Device::SetPreference("lastsetlang", language);
    return SaveRecord(pData, saveEnc, kPlayFile);
}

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
