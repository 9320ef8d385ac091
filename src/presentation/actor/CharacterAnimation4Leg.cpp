/*
 * Keeps an actor's idle motion and eye state in step, at the pace set by IsTickDue in the base
 * class. Both read charAction, and death, as the parameter component reports it, freezes the sway.
 */
#include "presentation/actor/CharacterAnimation4Leg.h"

#include "presentation/actor/EyeAnimator.h"
#include "rules/CharacterParameter.h"

namespace gf {

void CharacterAnimation4Leg::OnCreate() {
    IdleSway::OnCreate();
    parameter = object().GetInParents<CharacterParameter>();
    EyeAnim = object().GetInChildren<EyeAnimator>(Inactive::Include);
}

void CharacterAnimation4Leg::UpdateProcess() {
    if (!IsTickDue()) return;
    IdleAnimation();
    ChangeEye();
}

void CharacterAnimation4Leg::ChangeEye() {
    // A dead actor keeps the eye state it had last, because the assignment is skipped.
    if (!EyeAnim->object().IsActive() || charAction == CHARACTER_ACTION::DEAD) return;
    EyeAnim->characterState = charAction == CHARACTER_ACTION::ATTACK ? EyeAnimator::kAttacking : EyeAnimator::kCalm;
}

bool CharacterAnimation4Leg::IsFrozen() { return parameter->IsDead(); }

}  // namespace gf
