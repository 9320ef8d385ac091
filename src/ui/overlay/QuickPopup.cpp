/*
 * Clones a template from the global parts onto the global canvas, fills in its text and optional
 * icon, and lets the clone play itself in and out. Each notice is its own object, so overlapping
 * calls share no state.
 */
#include "ui/overlay/QuickPopup.h"

#include "core/ExClass.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kStaySeconds = 2;

}  // namespace

void QuickPopup::Show(std::string text, SpritePtr sp) {
    const Ref<ObjectPart> parts = ExClass::Parts(GlobalMenuManager::Instance()->object());
    const Ref<QuickPopup> toast = parts->Get("quickpopup")->Clone(parts->Get("global_ui_canvas"))->Get<QuickPopup>();
    toast->text->SetText(std::move(text));
    toast->icon->object().SetActive(sp != nullptr);
    toast->icon->SetSprite(std::move(sp));
    ExClass::On(toast);
    toast->StartRoutine(toast->Live());
}

Routine QuickPopup::Live() {
    co_await Played("default", 0);
    co_await Played("on", 0);
    co_await Played("off", kStaySeconds);
    object().Destroy();
}

// Starts the animation at once and returns a wait for its end. The flag is shared because the
// player's callback and the wait both outlive this call.
Wait QuickPopup::Played(const std::string& key, float delay) {
    const auto done = std::make_shared<bool>(false);
    player->Play(key, delay, [done] { *done = true; }, "", 0);
    return WaitUntil([done] { return *done; });
}

}  // namespace gf
