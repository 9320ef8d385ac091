/*
 * Shows a text on its own object, holds it, then lowers the alpha of its graphics frame by frame
 * and switches the object off. The active flag doubles as the busy flag that makes InitPopup
 * ignore calls.
 */
#include "ui/overlay/PopupTimeoutMenuManager.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace gf {
namespace {

constexpr float kPanelAlpha = 0.6f;
constexpr float kStaySeconds = 1;
constexpr float kFadeStep = 0.015f;

template <class Kind>
void SetAlphas(Object& root, float alpha) {
    for (const Ref<Kind>& graphic : root.GetAllInChildren<Kind>()) graphic->color.a = alpha;
}

}  // namespace

void PopupTimeoutMenuManager::InitPopup(std::string_view msgPop) {
    if (object().IsActiveSelf()) return;
    DoActive();
    // Texts may carry a backslash followed by the letter n, which becomes a real line break here.
    object().Find("text")->Get<Label>()->SetText(ReplaceAll(msgPop, "\\n", "\n"));
    StartRoutine(DoFadeOut());
}

void PopupTimeoutMenuManager::DoActive() {
    object().SetActive(true);
    SetAlphas<Image>(object(), kPanelAlpha);
    SetAlphas<Label>(object(), 1);
}

Routine PopupTimeoutMenuManager::DoFadeOut() {
    co_await Seconds(kStaySeconds);
    // From 0.6 in steps of 0.015 this takes about 40 frames, so the length of the fade follows the
    // frame rate.
    for (float alpha = kPanelAlpha; alpha > 0;) {
        alpha -= kFadeStep;
        SetAlphas<Graphic>(object(), alpha);
        co_await NextFrame();
    }
    object().SetActive(false);
}

}  // namespace gf
