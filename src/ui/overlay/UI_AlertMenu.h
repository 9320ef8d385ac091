#pragma once

#include "engine/assets/Sprite.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

/// The game's one dialog. Raise it through GlobalMenuManager.
class UI_AlertMenu : public UI_ManagerCore {
public:
    std::string title;
    std::string desc;
    SpritePtr img;
    std::function<void()> yesA;
    /// Also runs for a tap beside the dialog.
    std::function<void()> noA;

protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine AfterFadeInFn() override;
    Routine BeforeDeactive() override;

private:
    void ShowPicture();

    Ref<CommonButton> yes_, no_, background_;
};

}  // namespace gf
