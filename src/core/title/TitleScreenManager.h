#pragma once

#include "core/title/InitNameManager.h"

namespace gf {

/// Leads from the first-run setup through the login and the patch run to the lobby.
class TitleScreenManager : public Component {
public:
    /// Straight into the game, unless the patch run is still going.
    void NextScene();

    Ref<InitNameManager> initmenuManager;
    FIELDS(initmenuManager)

protected:
    void OnStart() override { StartRoutine(RunTitle()); }

private:
    Routine RunTitle();
    Routine MoveToLobby();
};

}  // namespace gf
