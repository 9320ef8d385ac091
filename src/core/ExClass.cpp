/*
 * Implements the toolbox's helpers for objects, chance and timing. Rolls draw from the game's
 * random stream, while picks draw from a separate one. Delayed actions go through RunRoutine,
 * which hands them to the launch object, and actions are run through Call, which tolerates an
 * unset one.
 */
#include "core/ExClass.h"

#include "combat/monster/Monster.h"
#include "core/Define.h"
#include "core/pool/PoolBase.h"
#include "core/startup/SystemInit.h"
#include "engine/base/Strings.h"
#include "field/actor/Player.h"
#include "ui/effect/WindowsManager.h"

namespace gf::ExClass {
namespace {

// The upper end of an int range is left out, so 101 is what makes 100 a possible draw.
constexpr int kPercentDraws = 101;

// Takes the action by value because a coroutine outlives the call that started it. A reference
// would dangle once the wait begins.
Routine CallAfter(std::function<void()> action, float seconds) {
    co_await Seconds(seconds);
    Call(std::move(action));
}

}  // namespace

Ref<ObjectPart> Parts(Ref<Object> object) { return object->Get<ObjectPart>(); }

Color ToColor(std::string_view s) { return WindowsManager::hexToColor(s); }

PoolEnum ToPoolEnum(std::string_view s) { return ParseEnum<PoolEnum>(s).value_or(PoolEnum::NONE); }

std::string nameWithOutClone(Ref<Object> object) { return ReplaceAll(object->name(), "(Clone)", ""); }

bool CheckPercent(int val) { return GameRandom().Range(0, kPercentDraws) < val; }
bool CheckPercent(float val) { return GameRandom().Range(0.f, float{kPercentDraws}) < val; }
// Adding 1 lets `val` itself be drawn. The sum is made in 64 bits, since the largest int plus 1
// would overflow.
int RandomMeFrom0(int val, int start) { return GameRandom().Range(start, Saturate(int64_t{val} + 1)); }
float RandomMeFrom0(float val, float startVal) { return GameRandom().Range(startVal, val); }
int RandomBetweenMeFrom0(int val) { return GameRandom().Range(0, val); }

// Caps the upper side only; a negative number passes through.
int ToMaxInGameInt(double f) { return std::min(ToInt(f), Define::MAX_HPSP); }

Ref<Actor> GetActor(Ref<Object> object) { return object ? object->GetInParents<Actor>() : nullptr; }
Ref<Monster> GetMonster(Ref<Object> object) { return object ? object->GetInParents<Monster>() : nullptr; }
Ref<Player> GetPlayer(Ref<Object> object) { return object ? object->GetInParents<Player>() : nullptr; }

Ref<Object> Clear(Ref<Object> object) {
    for (const Ref<Object>& child : object->Children()) {
        if (child) child->DestroyNow();
    }
    return object;
}

void ReTurnChildToPool(Ref<Object> object) {
    for (const Ref<Object>& child : object->Children()) {
        if (const Ref<PoolBase> pooled = child ? child->Get<PoolBase>() : nullptr) pooled->Release();
    }
}

void SetActiveNonDub(Ref<Object> object, bool active, const std::function<void()>& onActivate) {
    // Leaving early keeps `onActivate` from running again on an object that is already on.
    if (object->IsActiveSelf() == active) return;
    object->SetActive(active);
    if (active) Call(onActivate);
}

void On(Ref<Component> behaviour) {
    if (behaviour) behaviour->object().SetActive(true);
}

void Off(Ref<Component> behaviour) {
    if (behaviour) behaviour->object().SetActive(false);
}

RandomStream& PickStream() {
    // Made at the first pick and then shared. Callers must keep it as a reference, since drawing
    // from a copy would not advance the shared stream.
    static RandomStream stream("picks");
    return stream;
}

void Call(std::function<void()> action) {
    if (action) action();
}

void Delay(std::function<void()> val, float waittime) {
    // With no wait, the action has already run when Delay returns, so the caller must have
    // finished its own changes before calling.
    if (waittime > 0) {
        RunRoutine(CallAfter(std::move(val), waittime));
    } else {
        Call(std::move(val));
    }
}

// Needs the SystemInit instance, so neither this nor a Delay with a wait can be used before that
// exists.
RoutineHandle RunRoutine(Routine val) { return SystemInit::Instance()->StartRoutine(std::move(val)); }

}  // namespace gf::ExClass
