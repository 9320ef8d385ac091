#pragma once

#include <string>

#include "features/quest/MissionListMenu.h"

namespace gf {

/// The tower's rewards that have not been received this week. Only the oldest can be claimed.
class UI_QuestReceiveMenu : public MissionListMenu {
public:
    UI_QuestReceiveMenu();

    /// The time left in the week, such as "3d". Empty while the time is not trusted.
    static std::string endAt();

    /// The chain of floors; set by the opener.
    int missionId = 0;

protected:
    Routine InitFn() override;
    Routine ResetIconIE() override;
};

}  // namespace gf
