#pragma once

#include <vector>

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class UI_QuestArenaRecieveItemIcon;

/// What the quest board and the tower's reward list share: a window that grows with its mission rows.
class MissionListMenu : public UI_ManagerCore {
public:
    /// Starts filling the rows anew.
    void ResetIcon();

protected:
    explicit MissionListMenu(int rows) : maxIcon(rows) {}

    void InitParts() override;
    void OnStart() override;
    void OnDisable() override;
    /// Fills the rows, and then hides the lock screen.
    virtual Routine ResetIconIE() = 0;
    /// A row's action that runs `pay` under the lock screen and fills the rows again.
    std::function<void()> Claim(std::function<void()> pay);

    const int maxIcon;
    Ref<Object> contentGroup;
    std::vector<Ref<UI_QuestArenaRecieveItemIcon>> icon;

private:
    Routine Fill();

    RoutineHandle filling_;
    /// A claim's lock screen stays up until the rows have been filled.
    bool holdsLock_ = false;
};

}  // namespace gf
