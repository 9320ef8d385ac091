/*
 * Fills the dialog from fields that are set before it opens, and closes it with the action of the
 * button tapped. InitFn clears the buttons and AfterFadeInFn arms them, so a tap during the fade
 * answers nothing.
 */
#include "ui/overlay/UI_AlertMenu.h"

#include "core/ExClass.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

constexpr float kMinOpenSeconds = 0.2f;

}  // namespace

void UI_AlertMenu::InitParts() {
    minAliveTime = kMinOpenSeconds;
    yes_ = Part<CommonButton>("yes");
    no_ = Part<CommonButton>("no");
    background_ = Part<CommonButton>("close_bg");
}

Routine UI_AlertMenu::InitFn() {
    for (const auto& button : {yes_, background_, no_}) button->ResetAction();
    Part<Label>("title")->SetText(title);
    Part("title")->SetActive(!title.empty());
    Part<Label>("desc")->SetText(desc);
    ShowPicture();
    // Shown from the start, so that the yes button does not jump aside under the player's finger.
    no_->object().SetActive(noA != nullptr);
    co_await NextFrame();
}

Routine UI_AlertMenu::AfterFadeInFn() {
    // The actions are read at the tap, not here, so fields refilled while the dialog is up take
    // effect.
    yes_->pointerUpAction = [this] { Close(yesA); };
    no_->pointerUpAction = background_->pointerUpAction = [this] { Close(noA); };
    co_await NextFrame();
}

Routine UI_AlertMenu::BeforeDeactive() {
    // Cleared first, so that ShowPicture hides the picture and takes the sprite out of its part.
    img = nullptr;
    ShowPicture();
    ExClass::Off(no_);
    co_await NextFrame();
}

void UI_AlertMenu::ShowPicture() {
    Part("img")->SetActive(img != nullptr);
    Part<Image>("img")->SetSprite(img);
}

}  // namespace gf
