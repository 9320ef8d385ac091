/*
 * Keeps one click effect under the pointer for as long as it is held. Each update starts the
 * effect, moves it, or ends it on release, and touchEff carries it from one update to the next.
 */
#include "field/TouchEffect.h"

#include "core/GameMainController.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "field/CommonHelper.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"

namespace gf {

void TouchEffect::DoClickEffect() {
    const Ref<GameMainController> game = GameMainController::Instance();
    if (!game || !game->EffRoot()) return;
    if (!Input::IsPointerHeld() || !Camera::Main()) {
        // The member is emptied as the trail is taken out, so each trail is ended once.
        if (const Ref<ParticleGroup> trail = std::exchange(touchEff, nullptr)) trail->autoDestroy()->ForceEnd();
        return;
    }
    const Vec2 point = CommonHelper::PointerInWorld();
    // A trail that has been switched off meanwhile is replaced by a new one.
    if (!touchEff || !touchEff->object().IsActive()) {
        touchEff = ParticleHelper::Instance()->StartParticle(
            EFFECT::click, game->EffRoot(), {.addToParent = true, .overrideX = point.x, .overrideY = point.y});
        if (!touchEff) return;
        touchEff->rootParticleSystem()->loop = true;
    }
    touchEff->object().SetPosition({point, 0});
}

}  // namespace gf
