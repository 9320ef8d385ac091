/*
 * Numbers each request to change scene and carries it out as a routine. LoadScene covers the
 * screen as the scene needs and starts Load, which reads assets, swaps scenes, waits for the
 * loaders and uncovers. latestRequest_ settles overlaps: with requests 1 and 2 running, Load 1
 * finds itself superseded after its waits and leaves the cover and loadingScene to 2. Watch guards
 * only the game scene, whose load it stops and runs again when it hangs.
 */
#include "core/startup/ChangeSceneManager.h"

#include <algorithm>

#include "combat/skill/SkillManager.h"
#include "core/GameMainController.h"
#include "core/ILoadComplete.h"
#include "core/startup/SystemInit.h"
#include "engine/object/Scenes.h"
#include "field/map/MapData.h"
#include "online/InternetStatus.h"
#include "online/patch/AssetLoader.h"
#include "online/web/WebApiManager.h"
#include "presentation/sound/Sound.h"
#include "rules/GiftSys.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UI_ManagerCore.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr const char* kBackdropScene = "TerrianMap";
constexpr float kLaunchScreenSeconds = 2;
constexpr float kAnnouncementSeconds = 3;
constexpr float kUncoverSeconds = 3;
constexpr float kStuckLoadSeconds = 15;

Wait LoadersDone() {
    // The loaders are listed once, at the call, so it must come after the swap. A loader destroyed
    // since then counts as done, and without a root there is nothing to wait for.
    const Ref<GameMainController> root = GameMainController::Instance();
    if (!root) return WaitUntil([] { return true; });
    return WaitUntil([loaders = root->object().GetAllInChildren<ILoadComplete>()] {
        return std::ranges::all_of(loaders, [](const auto& loader) { return !loader || loader->IsLoadComplete(); });
    });
}

bool IsOnTrainingMap() {
    const Ref<Map> map = MapData::Instance()->CurrentMap;
    return map && map->currentMap == MAPENUM::TRN_052;
}

void AnnounceBonusEvent() {
    if (!InternetStatus::Instance()->IsUseInternetTime()) return;
    const std::string& text = WebApiManager::Instance()->BonusExtraText();
    if (text == "NONE") return;
    if (const auto hud = SubMenuManager::Instance()) hud->ShowQuickAlert(text, kAnnouncementSeconds);
}

}  // namespace

Routine ChangeSceneManager::OpenTitle() {
    // Both waits must pass: managers that are ready after one second still leave the launch screen
    // up for two.
    co_await Seconds(kLaunchScreenSeconds);
    co_await WaitUntil([] { return SystemInit::IsReady; });
    LoadScene(SCENE::Title);
}

void ChangeSceneManager::LoadScene(SCENE scene) {
    const int request = ++latestRequest_;
    switch (scene) {
        case SCENE::Lobby:
            UI_ManagerCore::Reset();
            StartRoutine(Load(scene, request));
            break;
        case SCENE::GameScene:
            // The flag is static, so a charge under way would otherwise carry over into the new
            // scene.
            SkillManager::IsCharging = false;
            UI_ManagerCore::Reset();
            Sound::Instance()->StopAllAmb();
            // Load starts only from the shutter's callback, so that the swap happens behind it.
            // Watch gets Load's handle and counts from the same moment.
            GlobalMenuManager::Instance()->ShowShutter(
                WhileAlive([=, this] { StartRoutine(Watch(StartRoutine(Load(scene, request)), request)); }));
            break;
        default: GlobalMenuManager::Instance()->FadeIn(WhileAlive([=, this] { StartRoutine(Load(scene, request)); }));
    }
}

Routine ChangeSceneManager::Load(SCENE scene, int request) {
    loadingScene = true;
    AssetLoader::Instance()->init(EnumName(scene), "0");
    co_await WaitWhile([] { return AssetLoader::Instance()->isReading; });
    co_await SwapScenes(scene);
    co_await LoadersDone();
    if (scene == SCENE::GameScene && !IsSuperseded(request) && !IsOnTrainingMap()) {
        co_await GiftSys::Instance()->DoCheckGift();
    }

    // The cover now belongs to the later change, which takes it down when it is done.
    if (IsSuperseded(request)) co_return;
    if (scene == SCENE::GameScene) {
        GlobalMenuManager::Instance()->HideShutter();
        AnnounceBonusEvent();
    } else if (scene != SCENE::Lobby) {
        co_await GlobalMenuManager::Instance()->DoFadeOut({}, kUncoverSeconds);
    }
    // Asked again, because the fade-out takes three seconds, in which another change may have
    // begun and set loadingScene for itself.
    if (!IsSuperseded(request)) loadingScene = false;
}

Routine ChangeSceneManager::SwapScenes(SCENE scene) {
    // Changes that are asked for together take place in one frame, so that no half-built picture is ever shown.
    switch (scene) {
        case SCENE::Lobby:
            Scenes::Unload(EnumName(SCENE::Title));
            co_await Scenes::Load(EnumName(scene), Scenes::Mode::Additive);
            Scenes::SetActive(kBackdropScene);
            break;
        case SCENE::Title:
            co_await GlobalMenuManager::Instance()->DoFadeIn();
            Scenes::Load(EnumName(scene));
            co_await Scenes::Load(kBackdropScene, Scenes::Mode::Additive);
            Scenes::SetActive(kBackdropScene);
            break;
        default: co_await Scenes::Load(EnumName(scene));
    }
}

Routine ChangeSceneManager::Watch(RoutineHandle coco, int request) {
    co_await Seconds(kStuckLoadSeconds);
    // The handle tests false once Load has ended. Otherwise Load is stopped before the second try,
    // since two at once would both swap the scene. The second try has no watch of its own.
    if (!coco) co_return;
    coco.Stop();
    if (!IsSuperseded(request)) co_await Load(SCENE::GameScene, request);
}

}  // namespace gf
