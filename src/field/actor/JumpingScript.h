#pragma once

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

class CharacterParameter;
class HopBody;
class ParticleGroup;

/// Makes a character's body hop, with dust and a sound, for as long as it walks.
class JumpingScript : public Component {
public:
    void FixUpdateProcess();
    bool IsJumping() const { return charAction == CHARACTER_ACTION::MOVE; }

    /// Fixed steps to each step of the hop.
    float performanceLevel = 1;
    CHARACTER_ACTION charAction = CHARACTER_ACTION::IDLE;

    FIELDS(performanceLevel)

protected:
    void OnCreate() override;

private:
    enum class Step { Standing, Crouching, InTheAir };

    void JumpRigid();
    void JumpCore();
    void Land();
    /// By its distance from the main character.
    float vol() const;
    Ref<ParticleGroup> jumpEff();

    int currentframe = 0;
    Step jumpStep = Step::Standing;
    Ref<CharacterParameter> parameter;
    Ref<HopBody> rigidbody2d;
    Ref<ParticleGroup> jumpEff_;
};

}  // namespace gf
