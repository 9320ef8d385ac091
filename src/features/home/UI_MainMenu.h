#pragma once

#include <functional>
#include <string>

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class MainMenuBossGroup;
class MainMenuCharGroup;
class MainMenuGachaGroup;

/// The home menu: the main character, the purse, and a button for every other menu.
class UI_MainMenu : public UI_ManagerCore {
public:
    /// Refreshes everything that it shows.
    void Reinit();
    void ReinitLang() { InitButton(); }
    /// Offers one draw for watching an advert.
    void FreeGacha();

protected:
    void InitParts() override;
    Routine InitFn() override;

private:
    void InitButton();
    void SetButton(std::string_view key, const std::string& text, std::function<void()> clickAct);
    void DrawFreeGacha();

    Ref<MainMenuCharGroup> chargroup;
    Ref<MainMenuGachaGroup> gachaGroup;
    Ref<MainMenuBossGroup> bossGroup;
};

}  // namespace gf
