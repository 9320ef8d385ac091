#pragma once

#include "data/Records.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

/// Announces a floor of the tower and its reward, and closes by itself.
class UI_TowerMenu : public UI_ManagerCore {
public:
    // Set by the opener.
    std::shared_ptr<MMission> data;
    int level = 0;

protected:
    Routine InitFn() override;
    Routine AfterFadeInFn() override;
};

}  // namespace gf
