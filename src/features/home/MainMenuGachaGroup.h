#pragma once

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

/// The preview of the first pick-up gacha on the home menu.
class MainMenuGachaGroup : public Component {
public:
    /// Rebuilds the previews when the hour of the day, or the language, is not that of the last time.
    void ReInit();

protected:
    void OnDisable() override;

private:
    Routine Rebuild();

    int lastinitHour = -1;
    LANGUAGE builtIn_ = LANGUAGE::JPN;
    RoutineHandle rebuild_;
    bool complete_ = false;
};

}  // namespace gf
