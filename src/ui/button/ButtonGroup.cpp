#include "ui/button/ButtonGroup.h"

#include "ui/button/CommonButton.h"

namespace gf {

void ButtonGroup::OnStart() {
    if (!DoNotInitDefaultBtn) ReloadButtonGroup();
}

void ButtonGroup::GetEvt() {
    std::vector<Ref<CommonButton>> found = object().GetAllInChildren<CommonButton>();
    std::erase(found, object().Get<CommonButton>());
    if (found.empty()) return;
    std::erase_if(found, [this](const Ref<CommonButton>& button) {
        return button->ParentControlOnly && button->object().parent().Get() != &object();
    });
    for (const auto& member : found) member->ControlByGroup = true;
    evt = std::move(found);
}

void ButtonGroup::Redraw(Ref<CommonButton> pressed, bool instantly) {
    GetEvt();
    for (const auto& member : evt) {
        if (!member || !member->enabled()) continue;
        if (pressed && member != pressed) member->isClick_buttonGroup = false;
        const bool on = member->isClick_buttonGroup;
        if (instantly) {
            on ? member->ForceOnColor() : member->ForceOffColor();
        } else {
            member->ResetSize();
            on ? member->OnColor() : member->OffColor();
        }
    }
}

void ButtonGroup::SetActiveAtIndex(int index) {
    if (index >= 0 && index < std::ssize(evt) && evt[index]) evt[index]->OnColor();
}

void ButtonGroup::Reset() {
    GetEvt();
    for (const auto& member : evt) {
        if (member && member->enabled()) member->OffColor();
    }
}

}  // namespace gf
