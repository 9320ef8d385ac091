#pragma once

#include "core/loop/CorutineManager.h"
#include "presentation/actor/CharacterRig.h"
#include "presentation/actor/IdleSway.h"

namespace gf {

struct TFriedDataLocal;

/// Dresses and sways another player's character that stands in a town.
class CharacterAnimation4LegFriend : public Updated<IdleSway>, public CharacterRig {
public:
    /// Dresses it as `friendData` says. An unknown species leaves it undressed.
    void InitSprite() { StartRoutine(Init()); }
    void UpdateMe() override;

    std::shared_ptr<TFriedDataLocal> friendData;
    bool isInit = false;

protected:
    void OnEnable() override;

private:
    Routine Init();
};

}  // namespace gf
