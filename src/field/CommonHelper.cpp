/*
 * Looks up what lies under the pointer and keeps each answer for a fraction of a second. IsDue
 * decides whether the kept answer still stands or a new search is needed. Monsters and other
 * players each have their own clock, while items and NPCs share one search and one clock, so
 * asking for either refreshes both.
 */
#include "field/CommonHelper.h"

#include "combat/drop/ItemParameter.h"
#include "core/ExClass.h"
#include "engine/crypto/Crypto.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Collider.h"
#include "engine/input/Input.h"
#include "engine/object/Clock.h"
#include "field/actor/Actor.h"
#include "field/npc/NPC.h"

namespace gf {
namespace {

constexpr float kMonsterSeconds = 0.15f, kOtherPlayerSeconds = 0.5f, kItemSeconds = 0.2f;

/// A new press always looks again: the last answer was for wherever the pointer was before.
bool IsDue(float& lastLook, float seconds) {
    // With 0.15 seconds and a last look at 10.0, a call at 10.1 keeps the old answer and one at
    // 10.2 searches again. The clock is passed by reference, so each kind of target keeps its own
    // time.
    if (Clock::Now() - lastLook <= seconds && !Input::WasPointerPressed()) return false;
    lastLook = Clock::Now();
    return true;
}

}  // namespace

Vec2 CommonHelper::PointerInWorld() { return Camera::Main()->ToWorld(Input::PointerPosition()); }

Ref<Actor> CommonHelper::GetHitMonster() {
    if (!IsDue(lastCheck, kMonsterSeconds)) return bufferHitMonster;
    bufferHitMonster = nullptr;
    // Stops at the first monster that is available. If there is none, the actor of the last hit
    // stays in the buffer, which is how a dead monster can still be the answer.
    for (const Ref<Object>& hit : Collider::PickAll(PointerInWorld(), "monster")) {
        bufferHitMonster = ExClass::GetActor(hit);
        if (bufferHitMonster && bufferHitMonster->isAvalible()) break;
    }
    return bufferHitMonster;
}

Ref<Actor> CommonHelper::GetHitOtherPlater() {
    if (IsDue(lastCheckOtherPlayer, kOtherPlayerSeconds))
        buffertHiTOtherPlater = ExClass::GetActor(Collider::Pick(PointerInWorld(), "otherplayer"));
    return buffertHiTOtherPlater;
}

void CommonHelper::GetHitItemOrNpc() {
    if (!IsDue(lastItemCheck, kItemSeconds)) return;
    bufferHitItem = nullptr;
    bufferHitNpc = nullptr;
    // The first hit that yields an item or an NPC ends the search, so at most one of the two is
    // set. A tagged object without the matching component above it is passed over.
    for (const Ref<Object>& hit : Collider::PickAll(PointerInWorld())) {
        if (hit->tag() == "item") bufferHitItem = hit->GetInParents<ItemParameter>();
        if (hit->tag() == "npc") bufferHitNpc = hit->GetInParents<NPC>();
        if (bufferHitItem || bufferHitNpc) return;
    }
}

Ref<ItemParameter> CommonHelper::GetHitItem() {
    GetHitItemOrNpc();
    // It may have been picked up since.
    return bufferHitItem && bufferHitItem->HasReward() ? bufferHitItem : nullptr;
}

Ref<NPC> CommonHelper::GetHitNPC() {
    GetHitItemOrNpc();
    return bufferHitNpc;
}

bool CommonHelper::RandomPercentCheck(int percent) { return percent >= ExClass::RandomMeFrom0(1000, 1); }

// A length of 8 gives the first 8 characters; one above 36 gives the whole text, since substr
// stops at the end.
std::string CommonHelper::RandomString(int length) { return NewGuid().substr(0, length); }

}  // namespace gf
