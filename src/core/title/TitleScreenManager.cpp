/*
 * Runs the title as one routine that waits on flags of other objects: the scene change, the end of
 * the setup, then the patch run, and last the move to the lobby. PatchManager's startProcess is
 * held false until the setup has ended.
 */
#include "core/title/TitleScreenManager.h"

#include "core/pool/ObjectPool.h"
#include "core/startup/ChangeSceneManager.h"
#include "online/patch/PatchManager.h"
#include "online/web/WebApiManager.h"
#include "presentation/sound/Sound.h"

namespace gf {

Routine TitleScreenManager::RunTitle() {
    co_await WaitWhile([] { return ChangeSceneManager::Instance()->IsLoading(); });
    const Ref<PatchManager> patcher = PatchManager::Instance();
    patcher->Reset();
    patcher->startProcess = false;

    co_await WaitUntil([this] { return initmenuManager->EndProcess; });
    // The login is started but not awaited here, so the patch run may begin before it has
    // finished.
    WebApiManager::Instance()->LoginAsync();
    patcher->startProcess = true;

    co_await WaitWhile([patcher] { return patcher->downloading; });
    co_await MoveToLobby();
}

Routine TitleScreenManager::MoveToLobby() {
    const Ref<PatchManager> patcher = PatchManager::Instance();
    // A box that is still showing has to close before the loading box is put up.
    co_await WaitWhile([patcher] { return patcher->showingBox; });
    patcher->ShowLoadingBox();
    patcher->log = "Loading";  // After the box, which begins with a text of its own.
    co_await Sound::Instance()->InitSound();
    ObjectPool::Instance()->InitBootPool();
    patcher->EndLoadingBox();
    ChangeSceneManager::Instance()->LoadScene(SCENE::Lobby);
}

void TitleScreenManager::NextScene() {
    if (!PatchManager::Instance()->downloading) ChangeSceneManager::Instance()->LoadScene(SCENE::GameScene);
}

}  // namespace gf
