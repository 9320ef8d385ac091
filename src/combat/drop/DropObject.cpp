/*
 * Runs the life of a trap or box, from the pool to the field and back. Lay places and arms it, and
 * UpdateMe waits for ActiveAt, then looks for intruders until some are found or DestroyAt passes.
 * Firing swaps the armed look for the active effect and hands the intruders to DoSkill, which a
 * subclass overrides. From then on UpdateMe does nothing, so the subclass has to arrange the
 * release.
 */
#include "combat/drop/DropObject.h"

#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/PoolBase.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/map/culling/HideGameObjectReference.h"
#include "presentation/effect/ParticleGroup.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kTriggerRange = 2.5f;
constexpr float kRetrySeconds = 0.2f;
constexpr float kArmingVolume = 0.3f, kFiringVolume = 0.5f;

}  // namespace

Ref<DropObject> DropObject::Lay(PoolEnum kind, Vec3 position) {
    const Ref<DropObject> laid = ObjectPool::Instance()->GetNormal<DropObject>(kind);
    if (!laid) return nullptr;
    laid->object().SetParent(GameMainController::Instance()->DropSkillRoot());
    laid->object().SetPosition(position);
    // Arming comes last because it may release the object at once, when its type is NONE.
    laid->Activate();
    return laid;
}

void DropObject::Activate() {
    if (DropType() == TYPE::NONE) return ReleaseMe();
    Sound::Instance()->PlaySe(SE_SKILL::trapactivate, kArmingVolume);
    ShowArmed(true);
    ActiveAt = Clock::Now() + AvalibleTime();
    DestroyAt = Clock::Now() + DestroyTime();
    isReady = true;
}

void DropObject::ShowArmed(bool armed) {
    ObjectPart& parts = *ExClass::Parts(object());
    parts.Get("baseEffect")->SetActive(armed);
    // Switched off rather than stopped: culling would start it again each time the trap came back into view.
    parts.Get("activeEffect")->SetActive(!armed);
    object().GetOrAdd<HideGameObjectReference>()->SkipMe = !armed;
}

void DropObject::UpdateMe() {
    if (!isReady) return;
    if (UIManager::Instance()->IsOnGui()) {
        // Moving the deadline by the frame's time keeps the remaining life unchanged while a menu
        // is open.
        DestroyAt += Clock::Delta();
        return;
    }
    if (Clock::Now() >= DestroyAt) return ReleaseMe();
    if (Clock::Now() < ActiveAt) return;

    const Actors actors = Intruders();
    // A countdown fires when its time comes, with nobody near. The other types look again 0.2 s
    // later, which limits the search through all monsters to about five a second.
    if (actors.empty() && DropType() != TYPE::COUNTDOWN) {
        ActiveAt += kRetrySeconds;
        return;
    }
    // Cleared before firing so that it cannot fire twice. It also switches off the DestroyAt
    // check, so the effect is not cut short by the old deadline.
    isReady = false;
    ActiveObject();
    DoSkill(actors);
}

void DropObject::ActiveObject() {
    if (ActivateSound() != SE_SKILL::NONE) Sound::Instance()->PlaySe(ActivateSound(), kFiringVolume);
    ShowArmed(false);
    ExClass::Parts(object())->Get<ParticleGroup>("activeEffect")->Play();
}

DropObject::Actors DropObject::Intruders() const {
    switch (DropType()) {
        case TYPE::NEARENEMY: return NearEnemy();
        case TYPE::NEARPLAYER: return NearPlayer();
        case TYPE::NEARACTOR: return NearActor();
        // A countdown lands here, so its DoSkill gets an empty list.
        default: return {};
    }
}

DropObject::Actors DropObject::NearEnemy() const { return GetNearMonster(kTriggerRange); }

DropObject::Actors DropObject::NearPlayer() const {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player || player->charparam()->IsDead() || !IsNear(*player, kTriggerRange)) return {};
    return {player};
}

DropObject::Actors DropObject::NearActor() const {
    Actors actors = NearEnemy();
    for (const Ref<Actor>& player : NearPlayer()) actors.push_back(player);
    return actors;
}

DropObject::Actors DropObject::GetNearMonster(float range) const {
    Actors near;
    for (const Ref<Monster>& monster : MonsterGenerateManager::Instance()->GetAllMonster()) {
        if (monster && !monster->charparam()->IsDead() && IsNear(*monster, range)) near.push_back(monster);
    }
    return near;
}

bool DropObject::IsNear(const Actor& actor, float range) const {
    // Compares x and y alone, and an actor at exactly `range` is not near.
    return Distance(Vec2(actor.object().position()), Vec2(object().position())) < range;
}

// Without a positive delay the task is queued with no set time.
void DropObject::Queue(std::function<void()> task, float delay) {
    const std::optional<float> doAt = delay > 0 ? std::optional(Clock::Now() + delay) : std::nullopt;
    TaskRunner::Instance()->AsyncTask(WhileAlive(std::move(task)), doAt);
}

void DropObject::ReleaseAfter(float seconds) {
    Queue([this] { ReleaseMe(); }, seconds);
}

Routine DropObject::ReleaseMeIE() {
    co_await WaitUntil([this] { return object().IsActive(); });
    ReleaseMe();
}

// Clearing isReady keeps UpdateMe idle until the next Activate, which a reused object needs to set
// its times anew.
void DropObject::ReleaseMe() {
    isReady = false;
    object().Get<PoolBase>()->Release();
}

}  // namespace gf
