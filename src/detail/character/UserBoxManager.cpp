#include "detail/character/UserBoxManager.h"

#include "data/player/DbHelperPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/InputField.h"
#include "ui/button/CommonButton.h"

namespace gf {

void UserBoxManager::OnEnable() {
    if (const Ref<Object> field = object().Find("name/InputField"); field && !ipf) ipf = field->Get<InputField>();
    if (!ipf) return;
    Bind(editBtn, "name/editBtn", &UserBoxManager::Edit);
    Bind(saveBtn, "name/saveBtn", &UserBoxManager::SaveName);
    Bind(cancelBtn, "name/cancelBtn", &UserBoxManager::CancelEditName);
    ipf->onSubmit = [this](const std::string&) { SaveName(); };
    // A fade or a press that was cut short by the box going away leaves no button dimmed.
    for (const Ref<Object>& button : {saveBtn, cancelBtn, editBtn}) {
        for (const Ref<Image>& image : button->GetAllInChildren<Image>()) image->color.a = 1;
    }
    CancelEditName();
}

void UserBoxManager::Bind(Ref<Object>& button, std::string_view path, void (UserBoxManager::*action)()) {
    if (!button) button = object().Find(path);
    button->Get<CommonButton>()->pointerUpAction = [this, action] { (this->*action)(); };
}

void UserBoxManager::Edit() { SetEditing(true); }

void UserBoxManager::SaveName() {
    DbHelperPlayer::Instance()->UpdateName(ipf->text());
    // Every box on the screen shows what is stored, which is the old name when the write failed.
    for (const Ref<UserBoxManager>& box : Object::FindComponents<UserBoxManager>()) box->CancelEditName();
}

void UserBoxManager::CancelEditName() {
    ipf->SetText(TUserData::UserName());
    SetEditing(false);
}

void UserBoxManager::SetEditing(bool editing) {
    ipf->interactable = editing;
    editing ? ipf->Focus() : ipf->Unfocus();
    editBtn->SetActive(!editing);
    saveBtn->SetActive(editing);
    cancelBtn->SetActive(editing);
}

}  // namespace gf
