/*
 * Starts the process in a fixed order and adds the persistent managers to its own object.
 * StartProcess plays the music, opens the database, reads the CSV data and then adds managers in
 * groups, with waits between some of them for what must be ready first. A refusal by the database
 * or the server ends it through ShowFailure before IsReady is set, so the title is not opened.
 * Files that were made anew are worded early by ToldOfRemade and shown once GlobalMenuManager
 * exists; TellOfRemadeInPlay then watches for later ones.
 */
#include "core/startup/SystemInit.h"

#include "app/Services.h"
#include "app/Settings.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/loop/CorutineManager.h"
#include "core/loop/CorutineManagerFixUpdate.h"
#include "core/loop/TaskRunner.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/db/DbInstance.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/CsvReaderHelper.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/device/Device.h"
#include "engine/draw/Screen.h"
#include "engine/object/Clock.h"
#include "field/TouchEffect.h"
#include "online/InternetStatus.h"
#include "online/patch/AssetLoader.h"
#include "online/patch/PatchManager.h"
#include "online/realtime/RealtimeManager.h"
#include "online/web/WebApiManager.h"
#include "presentation/sound/Sound.h"
#include "rules/GiftSys.h"
#include "rules/boost/AdsManager.h"
#include "rules/boost/StoreSys.h"
#include "ui/effect/UIObjectManager.h"
#include "ui/effect/WindowsManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

/// What the player is told of a file that the start set aside and made anew.
std::string ToldOfRemade(const Server::Remade& remade) {
    // The order of the checks matters: a name such as "server.db3-wal" is caught by its prefix
    // before the Server folder is compared, and what gets past both lies directly in that folder,
    // either missing (no aside path) or damaged.
    const std::string name = remade.file.filename().string();
    if (remade.file == Settings::FileIn(DataFolder()))
        return Format(ExClass::Text(MTEXT_NUM::SYSTEM_SettingsDamaged), remade.file.string(), remade.aside.string());
    if (remade.file.parent_path() == DataFolder() && std::filesystem::is_directory(remade.file)) {
        return Format(ExClass::Text(MTEXT_NUM::SYSTEM_FileInFolderPlace), remade.file.string(), remade.aside.string()) +
               "\n\n" + ExClass::Text(MTEXT_NUM::SYSTEM_FolderMadeAnew);
    }
    // What stood in the place of the database's log held none of it.
    if (name != "server.db3" && name.starts_with("server.db3"))
        return Format(ExClass::Text(MTEXT_NUM::SYSTEM_ServerFileInTheWay), remade.aside.string());
    if (remade.file.parent_path() != DataFolder() / "Server")
        return Format(ExClass::Text(MTEXT_NUM::SYSTEM_FileInTheWay), remade.file.string(), remade.aside.string());
    if (remade.aside.empty()) {
        return Format(ExClass::Text(MTEXT_NUM::SYSTEM_ServerFileMissing),
                      ExClass::Text(MTEXT_NUM::SYSTEM_LostServerRecords), remade.file.string());
    }
    return Format(
        ExClass::Text(MTEXT_NUM::SYSTEM_ServerFileDamaged),
        ExClass::Text(name == "server.db3" ? MTEXT_NUM::SYSTEM_LostServerRecords : MTEXT_NUM::SYSTEM_LostServerKeys),
        remade.aside.string());
}

constexpr int kFrameRate = 60;
constexpr float kMenuMusicVolume = 0.8f;
constexpr float kSecondsPerPercent = 0.1f;
constexpr float kReferenceDotsPerInch = 160;

}  // namespace

void SystemInit::OnCreate() {
    // The text is static, so a refusal from an earlier start in this process would otherwise still
    // stand.
    Refusal.clear();
    Clock::SetTargetFrameRate(kFrameRate);
    Device::KeepScreenAwake(true);
}

// A manager may rely, as it is created, on every one that was added before it.
Routine SystemInit::StartProcess() {
    loadingText = Object::FindActive("Canvas/text")->Get<Label>();
    InitDragEvent();
    // The managers added below sit on this object, so they outlast the launch scene with it.
    object().KeepAcrossScenes();
    const Ref<Sound> sound = object().Add<Sound>();
    co_await sound->InitLocalSound();
    co_await sound->PlayBgm(BGM::MAINBGM, kMenuMusicVolume);

    PlusLoadingPercent(1, 40);
    // What goes wrong before the save records are read is told in the language that they would give.
    Define::CURRENT_LANG = PlayingDataSaveManager::KnownLanguage();
    AddManagers<DbInstance>();
    // An error ends the wait too; without that, a database that cannot open would hold the launch
    // screen for good.
    co_await WaitUntil([] { return DbInstance::IsReady() || !DbInstance::OpeningError().empty(); });
    if (!DbInstance::IsReady()) co_return ShowFailure(DbInstance::OpeningError());
    if (const auto& refused = Services::ServerRefusal()) co_return ShowFailure(DbInstance::Told(*refused));
    // In the language known now: a first start has no record to give one.
    std::vector<std::string> remade;
    // Only worded here; the alerts have to wait for GlobalMenuManager, which comes with the last
    // group.
    for (const Server::Remade& file : Services::TakeRemadeFiles()) remade.push_back(ToldOfRemade(file));
    for (const Server::Remade& file : DbInstance::TakeMovedAside()) remade.push_back(ToldOfRemade(file));
    co_await CsvReaderHelper::Instance()->InitData();

    AddManagers<InternetStatus, CorutineManager, CorutineManagerFixUpdate, TaskRunner, AdsManager>();
    co_await WaitUntil([] { return CorutineManager::IsReady; });
    AddManagers<PatchManager, AssetLoader, WebApiManager, WindowsManager, UIObjectManager>();
    co_await WaitUntil([] { return InternetStatus::Instance()->IsReady(); });

    PlusLoadingPercent(40, 92);
    AddManagers<PlayingDataSaveManager, StoreSys, GiftSys>();
    PlusLoadingPercent(92, 95);
    AddManagers<TouchEffect>();
    PlusLoadingPercent(95, 100);
    AddManagers<ChangeSceneManager, GlobalMenuManager, RealtimeManager>();
    // ChangeSceneManager::OpenTitle waits for this flag, so it is set only after the last group is
    // in place.
    IsReady = true;
    for (std::string& notice : PlayingDataSaveManager::Instance()->TakeNotices())
        GlobalMenuManager::Instance()->ShowAlert(std::move(notice));
    for (std::string& notice : remade) GlobalMenuManager::Instance()->ShowAlert(std::move(notice));
    StartRoutine(TellOfRemadeInPlay());
}

/// At once, wherever the player is, as a save that failed is told of: the lobby is seen again only at the next start.
Routine SystemInit::TellOfRemadeInPlay() {
    std::vector<Server::Remade> remade;
    while (true) {
        // The condition itself fetches the files, and each fetch replaces the batch before it,
        // which has been told of by then. The list belongs to this routine, so it is still there
        // whenever the condition runs.
        co_await WaitUntil([&remade] { return !(remade = Services::TakeRemadeInPlay()).empty(); });
        for (const Server::Remade& file : remade) GlobalMenuManager::Instance()->ShowAlert(ToldOfRemade(file));
    }
}

void SystemInit::InitDragEvent() {
    const float threshold = Pointer::dragThreshold;
    // Scales the threshold up from 160 dots per inch and never lowers it: a threshold of 10
    // becomes 25 at 400 dots per inch, while at 120 the result would be 7 and 10 is kept.
    Pointer::dragThreshold = std::max(threshold, std::trunc(Screen::kDotsPerInch * threshold / kReferenceDotsPerInch));
}

void SystemInit::ShowFailure(const std::string& reason) {
    Refusal = reason;
    // The counter ends first, so that it does not go on writing to a label that is about to be
    // hidden.
    plusCo.Stop();
    ExClass::Off(loadingText);
    const Ref<Object> panel = loadingText->object().parent()->Find("failure");
    panel->SetActive(true);
    panel->FindBelow("reason")->Get<Label>()->SetText(reason);
}

void SystemInit::PlusLoadingPercent(int min, int max) {
    // Two counters at once would both raise CurrentPerCent, so the old one ends before the new one
    // starts.
    plusCo.Stop();
    plusCo = StartRoutine(SetLoadingText(loadingText, min, max));
}

Routine SystemInit::SetLoadingText(Ref<Label> label, int min, int max) {
    // A stage can jump ahead but not back: with min 40 and max 92, a count that stood at 12 shows
    // 41 next, and one that stood at 60 shows 61. The loop also ends when the label is gone, as
    // after a change of scene.
    CurrentPerCent = std::max(CurrentPerCent, min);
    while (label && CurrentPerCent < max) {
        label->SetText(Format("{0}%", ++CurrentPerCent));
        co_await Seconds(kSecondsPerPercent);
    }
}

void SystemInit::RealtimeOnline() { RealtimeManager::Instance()->Initialize(); }

}  // namespace gf
