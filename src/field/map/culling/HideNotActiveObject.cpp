/*
 * Runs a round over the children every 0.8 seconds, starting when the component starts. Each child
 * gets a HideGameObjectReference on its first full check, and ActiveObjectManager then decides
 * whether it is shown.
 */
#include "field/map/culling/HideNotActiveObject.h"

#include <algorithm>

#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/camera/CameraController.h"
#include "field/map/culling/ActiveObjectManager.h"
#include "field/map/culling/HideGameObjectReference.h"
#include "ui/effect/WindowsManager.h"

namespace gf {
namespace {

constexpr float kCheckSeconds = 0.8f;
/// Children of these names are always left as they are.
constexpr std::string_view exceptionList[] = {"stageobj", "mon"};

}  // namespace

void HideNotActiveObject::DoCheck() {
    if (const Ref<Player> player = GameMainController::ReadyPlayer()) CullAround(player->object().position());
    // Queued whether or not a player was ready, so the rounds go on through the time without one.
    TaskRunner::Instance()->AsyncTask(WhileAlive([this] { DoCheck(); }), Clock::Now() + kCheckSeconds);
}

void HideNotActiveObject::CullAround(Vec3 playerPosi) {
    for (const Ref<Object>& child : object().Children()) {
        if (!child) continue;
        // A hidden child out of range needs no answer, so it is passed over before any component
        // is fetched.
        if (!child->IsActiveSelf() && Distance(child->position(), playerPosi) > CameraController::camfixSize) continue;
        Ref<HideGameObjectReference> reference = child->Get<HideGameObjectReference>();
        if (!reference) {
            reference = child->Add<HideGameObjectReference>();
            // Decided once, when the component is added; a child that already carries one keeps
            // its own setting.
            reference->SkipMe = std::ranges::count(exceptionList, child->name()) > 0;
        }
        if (reference->SkipMe) continue;
        const bool show = ActiveObjectManager::Instance()->CheckActive(*reference, Clock::Now(), playerPosi);
        const Ref<WindowsManager> fader = WindowsManager::Instance();
        // Must come before SetActive, since only a child that is still hidden here is faded in.
        if (fader && show && !child->IsActiveSelf()) fader->FadeInSpriteRenderer(child);
        child->SetActive(show);
    }
}

}  // namespace gf
