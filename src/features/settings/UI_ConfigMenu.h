#pragma once

#include <functional>
#include <string>

#include "core/GlobalEnum.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class ButtonGroup;

/// The settings. A change acts at once; the record is written at the closing, or with a change of language.
class UI_ConfigMenu : public UI_ManagerCore {
public:
    enum class MODE { game, sound, sys };

protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine EndFn() override;

private:
    void OnReinit();
    void SwitchMode(MODE m);
    void SetRowLabel(std::string_view key, const std::string& label);
    void initSlider(std::string_view key, const std::string& label, std::function<void(float)> onValChange,
                    float defaultVal);
    void initCommonwithLang();
    void initLang();
    void MarkLanguage();
    void SetLanguage(LANGUAGE language);

    Ref<ButtonGroup> topmenu_group, langBtnGr;
};

}  // namespace gf
