#pragma once

#include <vector>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

/// The home menu's card for the day's boss. It asks nothing of the web service.
class MainMenuBossGroup : public Component {
public:
    /// Builds the cards anew when the hour, the language or a boss's level has changed.
    void ReInit();

private:
    Routine ReInitIE();
    /// The rewards on a card depend on the level, which the boss menu reads.
    static std::vector<int> Levels();

    int lastinitHour = -1;
    LANGUAGE language_{};
    RoutineHandle rebuild_;
    bool isComplete_ = false;
    std::vector<int> levels_;
};

}  // namespace gf
