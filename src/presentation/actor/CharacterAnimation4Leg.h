#pragma once

#include "presentation/actor/IdleSway.h"

namespace gf {

class CharacterParameter;
class EyeAnimator;

/// The sway and the eyes of an actor, of any number of legs. The actor steps it.
class CharacterAnimation4Leg : public IdleSway {
public:
    void UpdateProcess();
    void ChangeEye();

protected:
    void OnCreate() override;
    bool IsFrozen() override;

private:
    Ref<CharacterParameter> parameter;
    Ref<EyeAnimator> EyeAnim;
};

}  // namespace gf
