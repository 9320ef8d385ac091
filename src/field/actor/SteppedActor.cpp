/*
 * Signs the actor up for fixed steps while it is enabled, and passes each one to its jump script,
 * if any.
 */
#include "field/actor/SteppedActor.h"

#include "field/actor/JumpingScript.h"

namespace gf {

void SteppedActor::FixUpdateMe() {
    if (_jumpScript()) _jumpScript()->FixUpdateProcess();
}

void SteppedActor::OnEnable() {
    Updated::OnEnable();
    CorutineManagerFixUpdate::AddUpdatable(this);
}

void SteppedActor::OnDisable() {
    CorutineManagerFixUpdate::RemoveUpdatable(this);
    Updated::OnDisable();
}

}  // namespace gf
