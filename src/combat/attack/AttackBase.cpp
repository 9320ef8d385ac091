/*
 * Carries the steps that attack components have in common, from choosing a target to showing the
 * damage. A subclass sets the target, asks IsSwingDue whether the owner may strike, and calls
 * Swing, whose callback deals the hit at the impact. After that come ShowDamageDisplay for combo,
 * sound and numbers, and CallDebuffStatus for the procs, whose chances BaseReLoad must have filled
 * beforehand. The target can vanish between any two of these steps, so several of them test it
 * again.
 */
#include "combat/attack/AttackBase.h"

#include "combat/DamageResult.h"
#include "combat/ObjectHelper.h"
#include "combat/attack/AttackAnimationScript.h"
#include "combat/attack/MonsterAttackManager.h"
#include "combat/attack/PlayerAttackManager.h"
#include "combat/attack/SubPlayerAttackManager.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/master/MMonster.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/input/Input.h"
#include "engine/object/Clock.h"
#include "field/CommonHelper.h"
#include "field/actor/JumpingScript.h"
#include "field/actor/Player.h"
#include "field/actor/SubPlayer.h"
#include "field/map/MapData.h"
#include "field/movement/MovementBase.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/bonus/EquipData.h"

namespace gf {
namespace {

/// A stat of this much resists by up to that many points.
constexpr float kFullResistanceStat = 2000, kMaxResistance = 40;
// A boss's stun chance is divided by this before its resistance is taken off: 30 percent becomes
// 6.
constexpr float kBossStunDivisor = 5;
constexpr float kShortestLaserRange = 2.5f;
// How many cells away from the owner, in either direction, a free cell for a clone is looked for.
constexpr int kCloneReach = 2;

// Ties a chance field to the passive that feeds it. The member pointer lets one loop fill all the
// fields.
struct ProcSource {
    float AttackBase::* chance;
    PASSIVE_TYPE passive;
};

// A chance without a row here is not filled by BaseReLoad and stays at 0.
constexpr ProcSource kProcSources[] = {
    {&AttackBase::shadowPercent, PASSIVE_TYPE::shadow},
    {&AttackBase::healhpPercent, PASSIVE_TYPE::healhp},
    {&AttackBase::healspPercent, PASSIVE_TYPE::healsp},
    {&AttackBase::slowPercent, PASSIVE_TYPE::slow},
    {&AttackBase::stunPercent, PASSIVE_TYPE::stun},
    {&AttackBase::frenzyPercent, PASSIVE_TYPE::frenzy},
    {&AttackBase::rushstrikePercent, PASSIVE_TYPE::rushstrike},
    {&AttackBase::atkdownPercent, PASSIVE_TYPE::atkdown},
    {&AttackBase::hitdownPercent, PASSIVE_TYPE::hitdown},
    {&AttackBase::guardbreakPercent, PASSIVE_TYPE::guardbreak},
    {&AttackBase::doubleDamagePercent, PASSIVE_TYPE::doubleLastDamageOnAtkPercent},
    {&AttackBase::firePillaOnAtlPercent, PASSIVE_TYPE::firePillaOnAtkPercent},
};

// Only misses, lucky results and heals are left out. A reflected hit is a wound too, whatever its
// power.
bool IsWound(const DamageResult& result) { return !result.IsMiss() && !result.IsLucky() && !result.IsRecovery(); }

}  // namespace

// Looked up among the parents at first use and kept from then on.
Ref<Actor> AttackBase::myActor() {
    if (!ac_) ac_ = object().GetInParents<Actor>();
    return ac_;
}

CharacterParameter& AttackBase::charParameter() { return *myActor()->charparam(); }

Ref<Player> AttackBase::mainP() { return GameMainController::ReadyPlayer(); }

void AttackBase::BaseReLoad() {
    const std::shared_ptr<MMonster> species = charParameter().GetBaseMonsterData();
    const Ref<Player> wearer = myActor().As<Player>();
    for (const ProcSource& source : kProcSources) {
        // Assigned, not added, so reloading after a change of equipment doesn't pile up. A species
        // value of 5 and an equipment value of 3 give 8 each time.
        this->*source.chance = species->GetValue(source.passive);
        if (wearer) this->*source.chance += wearer->eqData->GetValue(source.passive);
    }
}

// The speed is an interval in seconds, so doubling it makes the owner slower: 1 second becomes 2
// under SLOW. FRENZY is tested first, so it overrides SLOW and replaces the interval whatever it
// was.
float AttackBase::GetAttackSpeedWithStatus(float currentAtkSpeed) {
    if (myActor()->isActorStatus(ACTOR_STATUS::FRENZY))
        return charParameter().isMonster() ? Define::MAXATTACKSPEEDNORMAL : Define::MAXATTACKSPEEDWITHITEM();
    return myActor()->isActorStatus(ACTOR_STATUS::SLOW) ? 2 * currentAtkSpeed : currentAtkSpeed;
}

void AttackBase::CallDebuffStatus(const DamageResult& damageResult, Ref<Actor> target) {
    if (!target || !target->isAvalible() || !IsWound(damageResult)) return;
    if (charParameter().baseType == BASE_TYPE::SUBPLAYER) RollPartyProcs();

    const CharacterParameter& victim = *target->charparam();
    // Takes a freshly drawn resistance off the chance. With a chance of 30 and a stat of 1000 the
    // resistance is at most 20, so between 10 and 30 percent remain.
    const auto inflict = [&](ACTOR_STATUS status, float chance, int resistingStat) {
        const int resistance = CalStatusDefense(resistingStat, kMaxResistance, kFullResistanceStat);
        if (ExClass::CheckPercent(chance - static_cast<float>(resistance))) target->AddStatus(status);
    };
    inflict(ACTOR_STATUS::SLOW, slowPercent, victim.Agi);
    inflict(ACTOR_STATUS::STUN, victim.isBoss ? stunPercent / kBossStunDivisor : stunPercent, victim.Vit);
    // The one status here that goes to the attacker, so no stat of the victim resists it.
    if (ExClass::CheckPercent(frenzyPercent)) myActor()->AddStatus(ACTOR_STATUS::FRENZY);
    inflict(ACTOR_STATUS::ATKDOWN, atkdownPercent, victim.Dex);
    inflict(ACTOR_STATUS::HITDOWN, hitdownPercent, victim.Dex);
    inflict(ACTOR_STATUS::GUARDBREAK, guardbreakPercent, victim.Vit);
}

// The upper limit grows with the stat and stops at maxMinus. With 40 and 2000 as limits, a stat of
// 500 draws from 0 to 10, and one of 3000 from 0 to 40 instead of 60.
int AttackBase::CalStatusDefense(int statVal, float maxMinus, float maxMinusStatus) {
    return ToInt(GameRandom().Range(0.f, std::min(static_cast<float>(statVal) * maxMinus / maxMinusStatus, maxMinus)));
}

// The owner must be a SubPlayer, as the cast is dereferenced at once. CallDebuffStatus makes sure
// of it through the base type.
void AttackBase::RollPartyProcs() {
    SubPlayer& pet = *myActor().As<SubPlayer>();
    // Clones of clones would multiply without end against a boss.
    if (!pet.IsShadow && ExClass::CheckPercent(shadowPercent)) MakeShadowClone();
    if (ExClass::CheckPercent(healhpPercent)) pet.HealPlayerHp();
    if (ExClass::CheckPercent(healspPercent)) pet.HealPlayerSp();
}

void AttackBase::MakeShadowClone() {
    const Object& owner = myActor()->object();
    const auto cell = MapData::Instance()->GetEmptyBlockAround(CellAt(owner.position()), kCloneReach, kCloneReach);
    // Tested before cloning, so without a free cell nothing is made and no sound is played.
    if (!cell) return;
    const Ref<Object> clone = owner.Clone(owner.parent());
    // Only x and y come from the cell. The clone keeps the depth it was copied with.
    clone->SetPosition({cell->x, cell->y, clone->position().z});
    Sound::Instance()->PlaySe(SE_ATK::atk_shadow);
    ParticleHelper::Instance()->StartParticle(EFFECT::status_shadow, clone, {.addToParent = true});
    clone->Get<SubPlayer>()->StartShadow();
}

void AttackBase::ShowDamageDisplay(const DamageResult& damage, Ref<Actor> parent, ATTACK_TYPE eType,
                                   std::optional<SE_SKILL> overrideSE) {
    if (!parent || !IsActiveAndEnabled()) return;
    damage.PlusCombo(charParameter());
    if (overrideSE) {
        Sound::Instance()->PlaySe(*overrideSE);
    } else {
        damage.PlaySound(charParameter());
    }
    // The setting hides only the numbers. Combo and sound are already done by now and don't depend
    // on it.
    if (!PlayingDataSaveManager::Instance()->pData.DmgShow) return;

    const Ref<AttackBase> self = this;
    // A reflected hit is shown by the monster's own component but hurts the monster, so it doesn't
    // count as damage from a monster. For the same reason it adds to the total below.
    const bool fromMonster = self.As<MonsterAttackManager>() && !damage.IsReflectType();
    GameParameterHelper::Instance()->ShowDamageDisplay(damage, parent, eType, fromMonster);
    const bool addsUp = self.As<PlayerAttackManager>() || self.As<SubPlayerAttackManager>() || damage.IsReflectType();
    if (addsUp && IsWound(damage)) GameParameterHelper::Instance()->ShowTotalDamageDisplay(damage, parent);
}

void AttackBase::AddAoeDamageDisplay(Ref<Actor> targObj, const DamageResult& damage) {
    if (targObj && targObj->isAvalibleWithAllowDead()) ShowDamageDisplay(damage, targObj);
}

// The result is taken by value, because the routine outlives the call and a reference could dangle
// during the wait. Whether the target is still there is tested after it.
Routine AttackBase::IEnumeratorAddDamageDisplay(Ref<Actor> targObj, DamageResult Damageres, float waittime) {
    co_await Seconds(waittime);
    AddAoeDamageDisplay(targObj, Damageres);
}

// Collects into a list of its own, so the caller can hurt or remove monsters without disturbing
// the walk over the spawner's children.
AttackBase::Actors AttackBase::MonstersWithin(float range) {
    Actors found;
    for (const auto& child : MonsterGenerateManager::Instance()->object().children()) {
        if (!ObjectHelper::CheckInRange(*child, object(), range)) continue;
        const Ref<Actor> monster = child->Get<Actor>();
        if (monster && monster->isAvalible()) found.push_back(monster);
    }
    return found;
}

void AttackBase::MarkTarget(bool marked) {
    const Ref<Monster> monster = targettingGameObject.As<Monster>();
    if (monster && myActor().As<Player>()) monster->MarkTargeted(marked);
}

// The monster must not be null. The old target loses its mark while the field still points to it,
// and the range counts as unknown until the next test.
void AttackBase::SetTarget(Ref<Actor> monster) {
    inAttackRange = false;
    targetingMoster = true;
    if (monster != targettingGameObject) MarkTarget(false);
    targettingGameObject = monster;
    TargetCharacterParameter = monster->charparam();
    MarkTarget(true);
}

void AttackBase::DropTarget() {
    inAttackRange = NeedClearTargettingMonster = targetingMoster = false;
    // Has to come before the field is emptied, since MarkTarget works on the current target.
    MarkTarget(false);
    targettingGameObject = nullptr;
}

void AttackBase::FixBugSkill() {
    if (!targetingMoster) inAttackRange = false;
}

Ref<Actor> AttackBase::TappedMonster() {
    const Ref<Actor> monster = Input::IsPointerHeld() ? CommonHelper::Instance()->GetHitMonster() : nullptr;
    return monster && !monster->charparam()->IsDead() ? monster : nullptr;
}

bool AttackBase::IsSwinging() { return myActor()->_attackAni->showAttack(); }

bool AttackBase::IsSwingDue() {
    Actor& owner = *myActor();
    if (owner._jumpScript()->IsJumping()) {
        // Hands the attack over to the jump script. The swing itself has to wait for a later step.
        owner._jumpScript()->charAction = CHARACTER_ACTION::ATTACK;
        return false;
    }
    if (owner.isActorStatus(ACTOR_STATUS::STUN)) {
        // Moves the last hit forward for as long as the stun lasts, so a full interval must pass
        // after it. With an interval of 1 second and a stun that ends at 10, the next swing comes
        // after 11.
        lastAttackTime = Clock::Now();
        return false;
    }
    return Clock::Now() - lastAttackTime > GetAttackSpeedWithStatus(attackSpeed);
}

void AttackBase::Swing(std::function<void()> hit) {
    // The lunge aims at where the target stands now and doesn't follow it. There must be a target
    // at this point, but it may be gone by the impact, hence the second test inside.
    myActor()->_attackAni->ShowATK(targettingGameObject->object().position(), [this, hit = std::move(hit)] {
        if (!targettingGameObject) return;
        myActor()->charAnim()->charAction = CHARACTER_ACTION::ATTACK;
        hit();
    });
}

void AttackBase::ShowLaserTo(Ref<Actor> target, ELEMENT_TYPE element) {
    if (target && charParameter().attackRange >= kShortestLaserRange)
        ParticleHelper::Instance()->ShowLaser(myActor()->object(), target->object(), element);
}

}  // namespace gf
