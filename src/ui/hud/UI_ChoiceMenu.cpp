/*
 * Turns pairs of text and action into a column of buttons, of which one can be tapped. SetChoice
 * comes before opening: it fills the buttons but leaves them disabled. InitFn then settles the
 * layout, AfterFadeInFn enables the active buttons, and EndFn clears their actions.
 */
#include "ui/hud/UI_ChoiceMenu.h"

#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/Layout.h"
#include "presentation/animation/ObjectAnimation.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "ui/button/CommonButton.h"

namespace gf {

void UI_ChoiceMenu::InitParts() {
    for (size_t i = 0; i < kMostChoices; ++i) {
        cT[i] = Part<Label>(Format("c{0}_text", i + 1));
        cE[i] = Part<CommonButton>(Format("c{0}", i + 1));
    }
    vg = Part<Layout>(mainbox_key());
    minAliveTime = 0;
}

// Three texts with two actions give two buttons, and whatever comes after the fifth pair is
// ignored.
void UI_ChoiceMenu::SetChoice(const std::vector<std::string>& c1, const std::vector<std::function<void()>>& c1A) {
    for (size_t i = 0; i < kMostChoices; ++i) {
        const bool offered = i < c1.size() && i < c1A.size() && c1A[i];
        cE[i]->object().SetActive(offered);
        if (!offered) continue;
        cT[i]->SetText(c1[i]);
        // One choice often leads to the next within a second, and a plain Close would drop that tap.
        cE[i]->pointerUpAction = [this, action = c1A[i]] { CloseWhenAble(action); };
        cE[i]->SetEnabled(false);
    }
    aniGroup()->ReCheckChild();
}

Routine UI_ChoiceMenu::InitFn() {
    // The layout runs only long enough to place the buttons. Their animations then take those
    // places as defaults, and the layout is switched off so that it does not move them during the
    // animation.
    vg->SetEnabled(true);
    co_await EndOfFrame();
    co_await EndOfFrame();
    for (const auto& button : cE) button->object().Get<ObjectAnimation>()->ReInitDefaultValue();
    co_await EndOfFrame();
    vg->SetEnabled(false);
    co_await NextFrame();
}

Routine UI_ChoiceMenu::AfterFadeInFn() {
    for (const auto& button : cE) {
        if (button->object().IsActive()) button->SetEnabled(true);
    }
    co_await NextFrame();
}

Routine UI_ChoiceMenu::EndFn() {
    for (const auto& button : cE) button->ResetAction();
    co_await NextFrame();
}

}  // namespace gf
