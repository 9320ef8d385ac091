#include "data/save/PlayingDataSaveManager.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/db/DbInstance.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/PlayerData.h"
#include "data/player/TUserData.h"
#include "data/save/TrainingStep.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/object/Clock.h"
#include "field/map/WarpPoint.h"
#include "presentation/sound/Sound.h"
#include "rules/GiftSys.h"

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

/// Leaves both generations good or absent, so that the next save can keep the current one as the previous generation.
template <class Record>
PlayingDataSaveManager::Found PlayingDataSaveManager::LoadRecord(Record& record, std::string_view file) {
    damaged_.clear();
    std::optional<Record> current = Read<Record>(saveEnc.Load(file));
    const auto setAside = [this](std::string_view damaged) {
        if (Path aside = SetAsideDamaged(damaged); !aside.empty()) damaged_.push_back(std::move(aside));
    };
    if (!current && saveEnc.Exists(file)) setAside(file);
    // One that is damaged is kept under its own name, where the next saves would have replaced it.
    const std::string previousFile = SaveEncrypt::PreviousOf(file);
    std::optional<Record> previous = Read<Record>(saveEnc.Load(previousFile));
    if (!previous && saveEnc.Exists(previousFile)) setAside(previousFile);
    if (current || previous) {
        record = std::move(current ? *current : *previous);
        return Found::Record;
    }
    record = Record{};
    return damaged_.empty() ? Found::Nothing : Found::Damaged;
}

Path PlayingDataSaveManager::SetAsideDamaged(std::string_view file) const {
    // One that cannot be set aside cannot be replaced either, since both take a rename in the same folder.
    Path aside;
    if (RunLogged([&] { aside = saveEnc.SetAside(file); }))
        LogError(fmt::format("{} was damaged, and is kept as {}", saveEnc.FileOf(file).string(), aside.string()));
    return aside;
}

void PlayingDataSaveManager::Tell(Found found, MTEXT_NUM lost, const std::string& more) {
    // The words are in the master database.
    if (found == Found::Record || !DbInstance::IsReady()) return;
    const MTEXT_NUM told =
        found == Found::Damaged ? MTEXT_NUM::SYSTEM_SaveRecordDamaged : MTEXT_NUM::SYSTEM_SaveRecordMissing;
    std::vector<std::string> aside;
    for (const Path& file : damaged_) aside.push_back(file.string());
    notices_.push_back(Format(ExClass::Text(told), ExClass::Text(lost), Join(aside, "\n"), more));
}

void PlayingDataSaveManager::ResumeInTown() {
    // Back where a player who asked for a reset would be, rather than in the story and the tutorial again.
    pData.trainingStep = kTutorialDone;
    pData.saveMap = MAPENUM::PUD_TOWN_1001;
    pData.SetLastMap(MAPENUM::PUD_TOWN_1001);
    // Loading pointed the warp at the new record's map, the tutorial's.
    WarpPoint::NextMap = MAPENUM::PUD_TOWN_1001;
    // Their health was in the record too.
    for (const auto& character : DbHelperPlayer::Instance()->GetAllPlayerData())
        pData.FillVitals(character->baseMonsterData->id);
    // So was their answer to the question of a review, which they were asked on reaching its level.
    if (DbHelperPlayer::Instance()->GetCurrentEquippingPlayerLevel() >= GiftSys::kFirstReviewLevel)
        pData.isAppReviewed = true;
}

void PlayingDataSaveManager::Load() {
    Define::CURRENT_LANG = KnownLanguage();  // For what has to be told before the record gives it.
    const Found play = LoadRecord(pData, kPlayFile);
    pData.InitAddSaveData();
    // A first start has its language chosen later, from the device.
    const bool named = HasNamedPlayer();
    if (play != Found::Record && (play == Found::Damaged || named)) {
        pData.lang = KnownLanguage();
        if (named) ResumeInTown();
        Tell(play, MTEXT_NUM::SYSTEM_LostPlayRecord, named ? ExClass::Text(MTEXT_NUM::SYSTEM_ResumedInTown) : "");
        if (named) Save();
    }
    Define::CURRENT_LANG = pData.lang;
    // Only the play record holds the player's place, and only its loss is told of when it is merely missing.
    if (LoadRecord(pUiData, kUiFile) == Found::Damaged) Tell(Found::Damaged, MTEXT_NUM::SYSTEM_LostUiRecord);
    if (LoadRecord(friendData, kFriendFile) == Found::Damaged) Tell(Found::Damaged, MTEXT_NUM::SYSTEM_LostFriendRecord);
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
