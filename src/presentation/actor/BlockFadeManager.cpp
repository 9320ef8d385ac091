#include "presentation/actor/BlockFadeManager.h"

#include "core/GameMainController.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"

namespace gf {
namespace {

constexpr float kCheckSeconds = 0.8f, kReach = 8, kSeeThroughAlpha = 0.3f;

}  // namespace

// At creation, because the fade-in of an obstacle that comes into view would pass for its own colour.
void BlockFadeManager::OnCreate() {
    me = object().Get<SpriteRenderer>();
    tmp = me->color;
}

void BlockFadeManager::UpdateMe() {
    if (Clock::RealTime() <= nextProcessTime) return;
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return;
    nextProcessTime = Clock::RealTime() + kCheckSeconds;

    const Vec2 position = player->object().position();
    const glm::ivec2 cell(ToInt(position.x), ToInt(position.y));
    if (std::exchange(lastPosi, cell) != cell) {
        if (isHiding) me->color = tmp;
        isHiding = Distance(position, Vec2(object().position())) < kReach;
    }
    // At every check: an obstacle that comes into view right beside the character is faded in to opaque.
    if (isHiding) me->color = tmp.WithAlpha(tmp.a * kSeeThroughAlpha);
}

}  // namespace gf
