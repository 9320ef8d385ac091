/*
 * Gathers the emitters below its object once, on creation and with the inactive ones, so that Play
 * and Stop need no search.
 */
#include "presentation/effect/ParticleGroup.h"

#include "engine/draw/ParticleEmitter.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"

namespace gf {

void ParticleGroup::OnCreate() { psG = object().GetAllInChildren<ParticleEmitter>(Inactive::Include); }

void ParticleGroup::Play() {
    for (const Ref<ParticleEmitter>& emitter : psG) emitter->Play();
}

void ParticleGroup::Stop() {
    for (const Ref<ParticleEmitter>& emitter : psG) emitter->Stop();
}

Ref<ParticleEmitter> ParticleGroup::rootParticleSystem() {
    // Found on first use and then kept; as long as there is none, each call looks again.
    if (!rootParticleSystem_) rootParticleSystem_ = object().Get<ParticleEmitter>();
    return rootParticleSystem_;
}

Ref<ParticleSystemAutoDestroy> ParticleGroup::autoDestroy() {
    if (!autoDestroy_) autoDestroy_ = object().Get<ParticleSystemAutoDestroy>();
    return autoDestroy_;
}

}  // namespace gf
