#pragma once

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

/// The home menu's card for the day's boss. It asks nothing of the web service.
class MainMenuBossGroup : public Component {
public:
    /// Builds the cards anew when the hour or the language has changed.
    void ReInit();

private:
    Routine ReInitIE();

    int lastinitHour = -1;
    LANGUAGE language_{};
    RoutineHandle rebuild_;
    bool isComplete_ = false;
};

}  // namespace gf
