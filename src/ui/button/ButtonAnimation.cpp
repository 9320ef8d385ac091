#include "ui/button/ButtonAnimation.h"

#include <algorithm>

#include "engine/canvas/Image.h"

namespace gf {
namespace {

constexpr float kFrameSeconds = 0.05f;

}  // namespace

bool ButtonAnimation::CanPlay() const { return !spriteSheet.empty() && object().IsActive() && object().Get<Image>(); }

void ButtonAnimation::StartAnimation(std::function<void()> callback, std::optional<bool> forceSetIsClick) {
    if (!CanPlay()) return;
    isClick = forceSetIsClick.value_or(!isClick);
    StartRoutine(Play(std::move(callback)));
}

Routine ButtonAnimation::Play(std::function<void()> callback) {
    std::vector<SpritePtr> frames = spriteSheet;
    if (!isClick) std::ranges::reverse(frames);
    for (const SpritePtr& frame : frames) {
        object().Get<Image>()->SetSprite(frame);
        co_await Seconds(kFrameSeconds);
    }
    CallIfSet(std::move(callback));
}

}  // namespace gf
