/*
 * Runs one monster's frame: after a few gates its movement, attacks and animation act in that
 * order, and a field boss may then call servants. Nothing acts until the generate manager has
 * finished the map and the stat block is marked as initialised. A routine started when the parts
 * are bound waits for that same mark before it reloads the attacks.
 */
#include "combat/monster/Monster.h"

#include "combat/attack/MonsterAttackManager.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterMovementController.h"
#include "combat/monster/MonsterVisionManager.h"
#include "core/ExClass.h"
#include "engine/object/Clock.h"
#include "features/boss/UI_BossMenu.h"
#include "field/map/MapData.h"
#include "field/map/culling/HideGameObjectReference.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

constexpr int kServantCount = 10;
constexpr float kServantCallSeconds = 15;

}  // namespace

// The moment is shared by the whole class, and the latest call wins: a shorter delay cuts a longer
// one short.
void Monster::DelayProcess(float delayTime) { nextProcessAble = Clock::Now() + delayTime; }

Ref<MonsterVisionManager> Monster::vision() {
    if (!vision_) vision_ = ExClass::Parts(object())->Get("vision")->GetOrAdd<MonsterVisionManager>();
    return vision_;
}

Ref<MonsterAttackManager> Monster::monAtkManager() { return attackManager_.Of(_attackManager); }

Ref<MonsterMovementController> Monster::movementController() { return movementController_.Of(_movementManager()); }

float Monster::DistanceWithPlayer() const {
    const Ref<HideGameObjectReference> culling = object().Get<HideGameObjectReference>();
    return culling ? culling->LastCheckDistance : 0;
}

void Monster::MarkTargeted(bool targeted) {
    ExClass::Parts(object())->Get("pointer")->SetActive(targeted);
    monAtkManager()->isTargeted = targeted;
}

void Monster::Reload() { monAtkManager()->BaseReLoad(); }

void Monster::BindParts() {
    SteppedActor::BindParts();
    StartRoutine(MyStart());
}

void Monster::OnEnable() {
    SteppedActor::OnEnable();
    if (awaitingReload_) StartRoutine(MyStart());  // Being hidden killed the earlier wait.
}

void Monster::OnDestroy() {
    for (const Ref<Monster>& servant : servent) {
        if (servant) servant->object().Destroy();
    }
}

// The flag stays up if the routine dies during the wait, which is how OnEnable knows that it has
// to start another.
Routine Monster::MyStart() {
    awaitingReload_ = true;
    co_await WaitUntil([this] { return charparam()->isInit; });
    awaitingReload_ = false;
    Reload();
}

void Monster::UpdateMe() {
    if (!MonsterGenerateManager::loaded || Clock::Now() < nextProcessAble || !charparam()->isInit) return;
    movementController()->UpdateProcess();
    monAtkManager()->UpdateProcess();
    if (const Ref<CharacterAnimation4Leg> sway = charAnim()) sway->UpdateProcess();
    ProcessServent();
}

// Servants lack the boss mark, so they call none of their own. Entries of destroyed servants are
// dropped first, and a new group comes only when the list is empty.
void Monster::ProcessServent() {
    if (!charparam()->isBoss || UI_BossMenu::IsBattlingBoss) return;
    if (ExClass::IsArena(MapData::Instance()->CurrentMap->currentMap)) return;
    std::erase(servent, nullptr);
    if (!servent.empty() || !monAtkManager()->targettingGameObject || Clock::Now() <= nextServantTime) return;
    // Set before the request, because the list stays empty until the pictures have loaded and the
    // callback runs. A call at 100 s bars the next one until after 115 s, even if the servants are
    // gone at 105 s.
    nextServantTime = Clock::Now() + kServantCallSeconds;
    MonsterGenerateManager::Instance()->GenBossServent(this, kServantCount,
                                                       WhileAlive([this](std::vector<Ref<Monster>> called) {
                                                           servent = std::move(called);
                                                           for (const Ref<Monster>& servant : servent) {
                                                               servant->object().SetPosition(object().position());
                                                               servant->movementController()->ResetWalk();
                                                           }
                                                       }));
}

}  // namespace gf
