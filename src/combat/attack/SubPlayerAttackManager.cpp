/*
 * Drives a pet's attack as a simpler form of the main character's. An update drops a finished
 * target, then either picks the nearest living monster or copies the main character's target, and
 * starts a swing if that is in range and due. Impact lands one hit through GlobalDoDamage, with no
 * multiple strikes or splash. Nothing happens while a menu is open or the main character is
 * missing or dead.
 */
#include "combat/attack/SubPlayerAttackManager.h"

#include "combat/DamageResult.h"
#include "combat/ObjectHelper.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/GameMainController.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/boost/Products.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr int kHummingPercent = 5;

// Passes on the party's skills alone. Without a ready leader the pointer is null and the pet goes
// without the bonus.
StatBonuses PartyBonus() {
    const Ref<Player> leader = GameMainController::ReadyPlayer();
    return {.partySkillData = leader ? leader->partySkillData.get() : nullptr};
}

}  // namespace

// The attack speed is worked out from the character's parameters, so it has to wait until they are
// filled.
Routine SubPlayerAttackManager::LoadWhenFilled() {
    co_await WaitUntil([this] { return charParameter().isInit; });
    ReLoad();
}

void SubPlayerAttackManager::ReLoad() {
    attackSpeed = GameParameterHelper::GetAttackSpeed(&charParameter(), PartyBonus());
    BaseReLoad();
}

void SubPlayerAttackManager::UpdateProcess() {
    if (UIManager::Instance()->IsOnGui() || !mainP() || mainP()->charparam()->IsDead()) return;
    // Comes before the choice of target, so a kill in the last update makes room for a new target
    // in this one.
    CheckClearTargettingMonster();
    if (AutoAttack) {
        AutoAttackNearbyMonster();
    } else {
        CheckClickMonster();
    }
    DoSingleDamage();
    FixBugSkill();
}

void SubPlayerAttackManager::CheckClearTargettingMonster() {
    if (NeedClearTargettingMonster) DropTarget();
}

void SubPlayerAttackManager::AutoAttackNearbyMonster() {
    // A living target is kept even when another monster comes nearer.
    if (TargetCharacterParameter && !TargetCharacterParameter->IsDead()) return;
    if (const Ref<Monster> nearest = MonsterGenerateManager::Instance()->NearestAliveMonster(myActor()))
        SetTarget(nearest);
}

void SubPlayerAttackManager::CheckClickMonster() {
    const Ref<Actor> wanted = mainP()->_attackManager->targettingGameObject;
    // The clearing is marked here and carried out at the start of the next update.
    if (!wanted) {
        // Also when the target has vanished, which would leave the pet standing "in range" of nothing.
        if (targetingMoster) NeedClearTargettingMonster = true;
    } else if (wanted != targettingGameObject) {
        if (!ProductAutoAtk::Instance()->isActive) myActor()->emo()->Surprise(100);
        SetTarget(wanted);
    }
}

void SubPlayerAttackManager::DoSingleDamage() {
    if (IsSwinging() || !targettingGameObject || !targettingGameObject->object().IsActive()) return;
    if (TargetCharacterParameter->IsDead()) {
        NeedClearTargettingMonster = true;
        return;
    }
    inAttackRange = ObjectHelper::CheckInRange(targettingGameObject->object(), object(), charParameter().attackRange);
    if (!inAttackRange || !IsSwingDue()) return;
    myActor()->spriteManager->DoUpdateDirection();
    Swing([this] { Impact(); });
}

void SubPlayerAttackManager::Impact() {
    myActor()->emo()->Note(kHummingPercent);
    lastAttackTime = Clock::Now();
    GlobalDoDamage(targettingGameObject, true);
    // The element is the main character's, not the pet's.
    if (mainP()) ShowLaserTo(targettingGameObject, mainP()->charparam()->elementType);
    if (TargetCharacterParameter->IsDead()) NeedClearTargettingMonster = true;
}

// HP is taken with the true power before the power is raised to at least 1 for display. Swapping
// those two steps would make a miss cost 1 HP.
void SubPlayerAttackManager::GlobalDoDamage(Ref<Actor> targetObj, bool AllowCri) {
    if (targetObj->charparam()->IsDead()) return;
    GameParameterHelper& rules = *GameParameterHelper::Instance();
    DamageResult result = rules.CalDamage(*myActor(), *targetObj, ATTACK_TYPE::NORMAL, PartyBonus(), {}, AllowCri);
    rules.MinusHp(targetObj, result.power(), false);
    result.SetPower(std::max(result.power(), 1.f));
    StartRoutine(IEnumeratorAddDamageDisplay(result.IsMiss() ? myActor() : targetObj, result, 0));
    CallDebuffStatus(result, targetObj);
}

}  // namespace gf
