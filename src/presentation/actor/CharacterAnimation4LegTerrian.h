#pragma once

#include "core/loop/CorutineManager.h"
#include "presentation/actor/CharacterRig.h"
#include "presentation/actor/IdleSway.h"

namespace gf {

/// A four-legged species, picked at random, in the landscape behind the title and the lobby.
class CharacterAnimation4LegTerrian : public Updated<IdleSway>, public CharacterRig {
public:
    void UpdateMe() override;

protected:
    void OnStart() override { StartRoutine(Init()); }

private:
    Routine Init();

    bool isInit = false;
};

}  // namespace gf
