#pragma once

#include "engine/object/Object.h"

namespace gf {

class CanvasGroup;
class InputField;

/// The first-run setup: takes the language from the device and asks for a name. A returning player passes through.
class InitNameManager : public Component {
public:
    bool EndProcess = false;

protected:
    void OnStart() override;

private:
    void ChooseLanguage();
    Routine AskName();
    Routine SaveName();
    void Confirm();

    Ref<CanvasGroup> box, langBox;
    Ref<InputField> inpText;
    RoutineHandle saving_;
};

}  // namespace gf
