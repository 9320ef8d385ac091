#pragma once

#include "engine/canvas/widgets/InputField.h"
#include "engine/object/Object.h"

namespace gf {

/// Shows the player's name, and lets the player change it.
class UserBoxManager : public Component {
public:
    void Edit();
    /// Stores the text as typed, even when it is empty.
    void SaveName();
    void CancelEditName();

    Ref<InputField> ipf;
    Ref<Object> editBtn, saveBtn, cancelBtn;

    FIELDS(ipf, editBtn, saveBtn, cancelBtn)

protected:
    void OnEnable() override;

private:
    void Bind(Ref<Object>& button, std::string_view path, void (UserBoxManager::*action)());
    void SetEditing(bool editing);
};

}  // namespace gf
