#include "presentation/effect/ParticleSystemAutoDestroy.h"

#include <algorithm>

#include "engine/draw/ParticleEmitter.h"
#include "engine/object/Clock.h"
#include "presentation/effect/ParticlePool.h"

namespace gf {
namespace {

/// A timed effect fades over its last moments rather than vanishing.
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void ParticleSystemAutoDestroy::OnCreate() {
    DestroyAfterSec_ = DestroyAfterSec;
    ps = object().Get<ParticleEmitter>();
    pb = object().Get<ParticlePool>();
    if (ps) rad = ps->radius;
    for (const Ref<ParticleEmitter>& emitter : object().GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
        emitters_.push_back({emitter, emitter->loop});
    }
}

void ParticleSystemAutoDestroy::UpdateMe() {
    if (DestroyAfterSec > 0) {
        mytime += Clock::Delta();
        if (mytime > DestroyAfterSec) return Release();
        for (const Emitter& each : emitters_) each.emitter->opacity = Progress(DestroyAfterSec - mytime, kFadeSeconds);
    }
    if (!ps) return;
    // Most frames end here, with the emitter that was found alive before: the list is seldom in the cache.
    if (alive_ && alive_->IsAnyAlive()) return;
    // The innermost first: they answer without searching the tree.
    const auto isAlive = [](const Emitter& each) { return each.emitter->IsAnyAlive(); };
    const auto found = std::find_if(emitters_.rbegin(), emitters_.rend(), isAlive);
    if (found == emitters_.rend()) return Release();
    alive_ = found->emitter;
}

void ParticleSystemAutoDestroy::ForceEnd() {
    // Callers keep their handle after the release, and an idle copy must stay as its template has it.
    if (!object().IsActiveSelf()) return;
    for (const Emitter& each : emitters_) each.emitter->loop = false;
}

void ParticleSystemAutoDestroy::Reset() {
    mytime = 0;
    DestroyAfterSec = DestroyAfterSec_;
    if (ps) ps->radius = rad;
    for (const auto& [emitter, isLoop] : emitters_) {
        emitter->loop = isLoop;
        emitter->opacity = 1;
    }
}

void ParticleSystemAutoDestroy::Release() {
    if (pb) {
        pb->Release();
    } else {
        object().Destroy();
    }
}

}  // namespace gf
