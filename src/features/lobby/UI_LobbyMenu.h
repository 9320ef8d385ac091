#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class CommonButton;
class Label;

/// The two ways into the game, and the two ways to repair it. Opens itself once the app's version has been checked.
class UI_LobbyMenu : public UI_ManagerCore {
protected:
    void InitParts() override;
    void OnStart() override;

    Routine InitFn() override;
    Routine AfterFadeInFn() override;

private:
    Routine StartOnline();
    void Enter();

    Ref<CommonButton> start_btn, start_offline_btn, cache_btn, err_btn;
    Ref<Label> version_text, user_text;
};

}  // namespace gf
