/*
 * Keeps one pooled reward until it is picked up or expires.
 */
#include "combat/drop/ItemParameter.h"

#include "core/pool/PoolBase.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr int kFramesPerCheck = 60;
constexpr float kLifeSeconds = 60;
constexpr float kFirstDepth = 0.1f;
constexpr float kNudgeSeconds = 3;
constexpr float kNudge = 0.001f;

}  // namespace

void ItemParameter::Init() {
    step = 0;
    time = 0;
    coin = 0;
    isTargeted = false;
    equipment = nullptr;
    card = nullptr;
    item = nullptr;
    aliveTime = Clock::Now();
}

void ItemParameter::OnStart() { object().Translate({0, 0, kFirstDepth}); }

void ItemParameter::UpdateMe() {
    // Init leaves the count alone, so expiry shows at the first check after 60 seconds, up to 60
    // updates late.
    if (++count % kFramesPerCheck != 0) return;
    if (Clock::Now() - aliveTime > kLifeSeconds) return Remove();
    FixNotMoving();
}

void ItemParameter::Remove() {
    // Emptied first, so whoever still targets it finds no reward.
    Init();
    object().Get<PoolBase>()->Release();
}

void ItemParameter::FixNotMoving() {
    if (!isTargeted || Clock::Now() - time <= kNudgeSeconds) return;
    time = Clock::Now();
    // Alternating signs keep the depth from drifting.
    object().Translate({0, 0, step == 0 ? kNudge : -kNudge});
    step = 1 - step;
}

}  // namespace gf
