/*
 * Takes the player from the title screen into the game, or through a confirmed repair that
 * restarts the app. OnStart() opens the menu at once when the server's version record matches the
 * app or is absent; otherwise opening waits in the callback given to OfferUpdate(). Both start
 * buttons end in Enter(), the online one after waiting for the realtime connection. The saved
 * training step decides which scene follows and whether the reset button is shown.
 */
#include "features/lobby/UI_LobbyMenu.h"

#include "core/ExClass.h"
#include "core/startup/ChangeSceneManager.h"
#include "core/startup/ResetAppManager.h"
#include "core/startup/SystemInit.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TUserData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/TrainingStep.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MServerSelects.h"
#include "engine/canvas/Label.h"
#include "engine/device/Device.h"
#include "online/InternetStatus.h"
#include "online/realtime/RealtimeManager.h"
#include "presentation/sound/Sound.h"
#include "ui/button/CommonButton.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr const char* kCacheQuestion = "Restart game is require.";
constexpr const char* kResetQuestion =
    "Reset all playing data \nin case of unexpect error.\ncharacter,item,card,equipment,coin,gem is NOT DELETE.\n"
    "****Restart game is require";

bool IsTutorialDone() { return PlayingDataSaveManager::Instance()->pData.trainingStep == kTutorialDone; }

void Ask(const std::string& question, std::function<void()> yes) {
    GlobalMenuManager::Instance()->ShowAlert(question, "", nullptr, std::move(yes), [] {});
}

// The flag goes up before the restart, so anything that RestartApp() sets off already finds it
// raised.
void ClearCache() {
    ResetAppManager::ClearCacheFlag = true;
    ResetAppManager::Instance()->RestartApp();
}

/// Puts the player back in the first town with nothing equipped. Nothing that they own is lost.
void ResetPlayingData() {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    PlayingDataSave& play = saves->pData;
    // This comes first so that the values assigned below stand, whatever it writes to the same
    // fields.
    play.InitAddSaveData();
    // Keeps IsTutorialDone() true after the restart, so Enter() goes on choosing GameScene and not
    // Story.
    play.trainingStep = kTutorialDone;
    play.saveMap = MAPENUM::PUD_TOWN_1001;
    play.SetLastMap(MAPENUM::PUD_TOWN_1001);
    play.friendData.clear();
    saves->Save();
    saves->SaveUI();
    // This is a separate record from play.friendData above and has its own save call, so both are
    // emptied.
    saves->friendData = {};
    saves->SaveFriend();
    DbHelperPlayer::Instance()->ResetData();
    ResetAppManager::Instance()->RestartApp();
}

}  // namespace

void UI_LobbyMenu::InitParts() {
    start_btn = Part<CommonButton>("start_btn");
    start_offline_btn = Part<CommonButton>("start_offline_btn");
    cache_btn = Part<CommonButton>("cache_btn");
    err_btn = Part<CommonButton>("err_btn");
    version_text = Part<Label>("version_text");
    user_text = Part<Label>("user_text");
    minAliveTime = 0;
}

void UI_LobbyMenu::OnStart() {
    Init();
    // Without any server record there is nothing to be older than.
    const std::shared_ptr<MServerSelects> server = CsvReaderHelper::Instance()->server();
    // The test is for inequality, not order: a server version lower than the app's leads to the
    // offer as well.
    if (server && server->version != Device::AppVersion()) {
        OfferUpdate(WhileAlive([this] {
            Open();
            InternetStatus::Instance()->oldversion = true;
        }));
    } else {
        Open();
    }
}

Routine UI_LobbyMenu::InitFn() {
    version_text->SetText(std::string(Device::AppVersion()));
    user_text->SetText(DbHelperPlayer::Instance()->GetCurrentUserData()->userId);
    cache_btn->pointerUpAction = [] { Ask(kCacheQuestion, ClearCache); };
    // A reset marks the tutorial as done, so it is offered only to players who have already
    // finished it.
    err_btn->object().SetActive(IsTutorialDone());
    if (IsTutorialDone()) err_btn->pointerUpAction = [] { Ask(kResetQuestion, ResetPlayingData); };
    co_await NextFrame();
}

Routine UI_LobbyMenu::AfterFadeInFn() {
    start_offline_btn->pointerUpAction = [this] { Enter(); };
    start_btn->pointerUpAction = [this] {
        GlobalMenuManager::Instance()->ShowLockMsg();
        StartRoutine(StartOnline());
    };
    co_return;
}

// The lock message put up by the button stays through this wait; the close callback in Enter()
// takes it down.
Routine UI_LobbyMenu::StartOnline() {
    SystemInit::Instance()->RealtimeOnline();
    co_await WaitUntil([] { return RealtimeManager::Instance()->isReady; });
    Enter();
}

void UI_LobbyMenu::Enter() {
    // Both buttons go dead first, so a second tap while the menu closes cannot enter twice.
    start_btn->SetEnabled(false);
    start_offline_btn->SetEnabled(false);
    Sound::Instance()->PlaySe(SE_GAME::warp);
    Sound::Instance()->FadeOutBgm();
    // Captures nothing, so it does not depend on the menu. The offline way passes here too,
    // without having shown a lock message itself.
    Close([] {
        GlobalMenuManager::Instance()->HideLockMsg();
        ChangeSceneManager::Instance()->LoadScene(IsTutorialDone() ? SCENE::GameScene : SCENE::Story);
    });
}

}  // namespace gf
