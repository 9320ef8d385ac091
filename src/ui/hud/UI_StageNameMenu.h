#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Label;

/// The banner that names the map just entered.
class UI_StageNameMenu : public UI_ManagerCore {
protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine AfterFadeInFn() override;

private:
    Ref<Label> stname, detail;
};

}  // namespace gf
