/*
 * Runs the main character's normal attack, from picking a target to the hit and all that it sets
 * off. An update first drops a target marked for clearing and takes a tapped one, unless a skill
 * is being prepared, then starts a swing when the target is in range and the swing is due. The
 * swing's callback, Impact, lands the hits. Main and secondary hits both go through
 * GlobalDoDamage, where HitRules decide which extras may follow. The multiple, black hole and area
 * attacks share one cached list of nearby monsters. A kill marks the target for clearing, and a
 * later update drops it.
 */
#include "combat/attack/PlayerAttackManager.h"

#include <algorithm>

#include "combat/DamageResult.h"
#include "combat/ObjectHelper.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterVisionManager.h"
#include "combat/skill/CharSkillManager.h"
#include "combat/skill/SkillManager.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/loop/TaskRunner.h"
#include "engine/object/Clock.h"
#include "field/CommonHelper.h"
#include "field/actor/JumpingScript.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "field/movement/MovementBase.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

constexpr float kAutoTargetMemorySeconds = 8;
constexpr int kMostCatchUpHits = 3;
constexpr float kPowerSkillGapSeconds = 0.5f, kSecondsBetweenStrikes = 0.1f, kFullRecoverSeconds = 0.5f;
constexpr int kMissesBeforeSulking = 5;
constexpr float kHpDrainShare = 0.1f, kSpDrainShare = 0.01f;

constexpr float kShortestMultipleRange = 2.4f, kMultipleRefreshSeconds = 1;
constexpr float kAreaRange = 7, kAreaRefreshSeconds = 0.1f;
constexpr int kAreaKnockBack = 2;
constexpr float kBlackHoleRange = 10, kBlackHoleGapSeconds = 1.7f;

struct MultiStrike {
    int count;
    PASSIVE_TYPE chance;
    EFFECT effect;
};

/// In the order in which they are rolled.
constexpr MultiStrike kMultiStrikes[] = {
    {4, PASSIVE_TYPE::quadAttackPercent, EFFECT::qdp_atk},
    {3, PASSIVE_TYPE::tripleAttackPercent, EFFECT::tpl_atk},
    {2, PASSIVE_TYPE::doubleAttackPercent, EFFECT::dbl_atk},
};

/// What a hit gives back, when the roll for it succeeds.
std::optional<float> RollDrain(const DamageResult& hit, float chance, float share, int most) {
    if (hit.power() <= 0 || !ExClass::CheckPercent(chance)) return {};
    const int drained = std::min(ToInt(hit.power() * share) + 1, most);
    return static_cast<float>(drained) * std::max(1.f, chance / 100);
}

GameParameterHelper& Rules() { return *GameParameterHelper::Instance(); }

}  // namespace

Player& PlayerAttackManager::player() { return *myActor().As<Player>(); }

float PlayerAttackManager::Passive(PASSIVE_TYPE type) { return player().bonuses().Passive(type); }

// attackSpeed serves as an interval, not a rate: Impact divides elapsed seconds by the value
// derived from it, so a smaller number means faster attacks.
void PlayerAttackManager::ReLoad() {
    attackSpeed = Rules().GetAttackSpeed(&charParameter(), {player().eqData.Get(), player().eqSkillData.get()});
    BaseReLoad();
}

void PlayerAttackManager::UpdateProcess() {
    const SkillManager& skills = *player().skillManager;
    if (!player().eqSkillData || !player().eqData || !skills.AllowMoveAndNormalAttack) return;
    // While a skill is being prepared the target is neither dropped nor changed here, but a swing
    // at the present one may still start below.
    if (!skills.IsPreparingSkill()) {
        CheckClearTargettingMonster();
        CheckClickMonster();
    }
    DoSingleDamage();
    // A servant vanishes with its boss, and "in range" would keep the character from walking.
    if (!targettingGameObject) targetingMoster = false;
    FixBugSkill();
}

void PlayerAttackManager::CheckClearTargettingMonster() {
    if (NeedClearTargettingMonster) DropTarget();
}

void PlayerAttackManager::CheckClickMonster() {
    if (const Ref<Actor> monster = TappedMonster()) SetTargetCore(monster);
}

// Monsters that already have a target of their own come first, even if picked lately. Failing
// those, it takes the nearest one that is not in logList. When every monster is logged it returns
// false, until the list is emptied at the next 8-second mark.
bool PlayerAttackManager::AutoTargetMonster() {
    if (!ProductAutoAtk::Instance()->isActive || MapData::Instance()->IsInTown()) return false;
    // A dead target has to go before the check below, which would otherwise report it as a valid
    // one.
    if (targettingGameObject && targettingGameObject->charparam()->IsDead()) targettingGameObject = nullptr;
    // The whole list is forgotten at once, not entry by entry, so a monster picked just before the
    // mark can be picked again right after it.
    if (Clock::Now() - logTime >= kAutoTargetMemorySeconds) {
        logTime = Clock::Now();
        logList.clear();
    }
    if (targettingGameObject) return true;

    MonsterGenerateManager& spawner = *MonsterGenerateManager::Instance();
    std::vector<Ref<Monster>> candidates = spawner.GetActiveMonster();
    std::erase_if(candidates, [](Ref<Monster> monster) { return !monster || !monster->vision()->targetObj; });
    Ref<Monster> chosen = MonsterGenerateManager::Nearest(candidates, object().position());
    if (!chosen) {
        candidates = spawner.GetAllMonster();
        std::erase_if(candidates, [this](Ref<Monster> monster) { return std::ranges::count(logList, monster) > 0; });
        chosen = MonsterGenerateManager::Nearest(candidates, object().position());
    }
    if (!chosen) return false;
    logList.push_back(chosen);
    SetTargetCore(chosen);
    return true;
}

void PlayerAttackManager::CheckAttackRange() {
    inAttackRange =
        ObjectHelper::CheckInRange(targettingGameObject->object(), object(), player().skillManager->AtkRange());
}

// The tests run from cheap to final: no swing under way, a target that is shown, alive, in range,
// and the interval over. inAttackRange is refreshed even when the swing is not yet due.
void PlayerAttackManager::DoSingleDamage() {
    if (IsSwinging() || !targettingGameObject || !targettingGameObject->object().IsActive()) return;
    if (TargetCharacterParameter->IsDead()) {
        NeedClearTargettingMonster = true;
        return;
    }
    if (const auto own = OtherPlayerDataController::Own()) own->BattleMode();
    CheckAttackRange();
    // Forgetting the last target makes the next impact count as a first one, so time spent walking
    // or jumping is not paid back as extra hits.
    if (!inAttackRange || player()._jumpScript()->IsJumping()) _lastTargetBuf = nullptr;
    if (!inAttackRange || !IsSwingDue()) return;
    // The interval is worked out as the swing starts and captured by value, so a status change
    // during the swing does not alter the hit count in Impact.
    Swing([this, atkSpeed = GetAttackSpeedWithStatus(attackSpeed)] { Impact(atkSpeed); });
}

void PlayerAttackManager::Impact(float atkSpeed) {
    const Ref<Actor> target = targettingGameObject;
    player().spriteManager->DoUpdateDirection();
    // A swing takes longer than the shortest intervals, so one at the same target makes up for the time lost.
    const int hits =
        _lastTargetBuf == target ? std::min(kMostCatchUpHits, ToInt((Clock::Now() - lastAttackTime) / atkSpeed)) : 1;
    _lastTargetBuf = target;
    lastAttackTime = Clock::Now();
    for (int i = 0; i < hits; ++i) {
        // If an early hit kills, the remaining ones return at the top of GlobalDoDamage and take
        // nothing more.
        GlobalDoDamage(target, kMainHit);
        ShowLaserTo(target, charParameter().elementType);
        if (target->charparam()->IsDead()) NeedClearTargettingMonster = true;
    }
}

// The first success wins, so the triple is rolled after the quad has failed, and the double after
// both. The passive is passed in tenths: 2.5 becomes 25, which keeps its decimal through the
// conversion to int.
int PlayerAttackManager::GetAttackCount() {
    for (const MultiStrike& strike : kMultiStrikes) {
        if (CommonHelper::RandomPercentCheck(ToInt(Passive(strike.chance) * 10))) return strike.count;
    }
    return 1;
}

// The result holds the power of one strike, while `damage` grows to the sum of all strikes. With
// power 100 and two strikes, 200 HP is taken in one go, then the power is set back to 200 / 2 =
// 100 and shown twice. Secondary hits come back into this method with the flags for further hits
// off, which ends the recursion.
void PlayerAttackManager::GlobalDoDamage(Ref<Actor> targetObj, HitRules rules) {
    if (targetObj->charparam()->IsDead()) return;
    const int strikes = rules.ActiveDoubleAttack ? GetAttackCount() : 1;
    DamageResult result =
        Rules().CalDamage(player(), *targetObj, ATTACK_TYPE::NORMAL, player().bonuses(), {}, rules.AllowCri);
    // Comes before the division below, so the power skill sees the full power even on a shared
    // hit.
    TryPowerSkill(result, *targetObj);

    float damage = result.power();
    // A share is at least 1: power 100 among 4 targets gives 25 each, and power 2 among 4 gives 1.
    if (rules.IsMultipleAttacking > 0) {
        damage = std::max(damage / static_cast<float>(rules.IsMultipleAttacking), 1.f);
        result.SetPower(damage);
    }
    // Both drains work from a single strike, after sharing and before the multiplication by
    // `strikes`, so a quad attack drains no more than a plain one.
    DrainHP(result);
    DrainSP(result);

    damage *= static_cast<float>(strikes);
    for (const MultiStrike& strike : kMultiStrikes) {
        if (strike.count == strikes)
            ParticleHelper::Instance()->StartParticle(strike.effect, targetObj->object().position());
    }
    Rules().MinusHp(targetObj, damage, false);

    if (damage > 0 && rules.ActiveMultipleAttack) DoMultipleDamage();
    // A black hole takes the place of the area burst for this hit. The burst is tried when
    // DoBlackHole returns false.
    if (damage > 0 && rules.ActiveAoe && !DoBlackHole()) DoAoeDamage();

    result.SetPower(std::max(damage / static_cast<float>(strikes), 1.f));
    ShowStrikes(result, strikes, targetObj);
    // Secondary hits count here too: a miss on a bystander adds to the row, and a hit on one ends
    // it.
    missCount = result.IsMiss() ? missCount + 1 : 0;
    if (missCount >= kMissesBeforeSulking) {
        missCount = 0;
        player().emo()->Dot(100);
    }
    // Both flags are set in kMainHit and off in the secondary hits, so those do not pass on a
    // debuff.
    if (rules.ActiveDoubleAttack && rules.ActiveAoe) CallDebuffStatus(result, targetObj);
    targetObj->_movementManager()->KnockBack(rules.knockbackPower, player().object().position());
}

// The half-second gap is spent before the conversion is tried, so a result that converts to
// nothing also uses it up. Main and secondary hits share the same gap.
void PlayerAttackManager::TryPowerSkill(const DamageResult& result, Actor& target) {
    CharSkillManager& powerSkill = *player().charSkillManager;
    if (!powerSkill.NeedActiveSkill(result) || Clock::Now() - lastCharskill <= kPowerSkillGapSeconds) return;
    lastCharskill = Clock::Now();
    if (const auto converted =
            Rules().ConverToPhysicleElementDamageResult(charParameter(), *target.charparam(), result))
        powerSkill.StartPowerSkill(*converted);
}

void PlayerAttackManager::DrainHP(const DamageResult& result) {
    const auto gain = RollDrain(result, Passive(PASSIVE_TYPE::hpDrain), kHpDrainShare, Define::maxDrainHp);
    if (!gain) return;
    // A negative amount taken away is a gain.
    Rules().MinusHp(player(), -*gain, false);
    ShowDamageDisplay({CAL_DAMAGE_RESULT_TYPE::RECOVERHP, *gain, 0}, player(), ATTACK_TYPE::HEALHP);
}

void PlayerAttackManager::DrainSP(const DamageResult& result) {
    const auto gain = RollDrain(result, Passive(PASSIVE_TYPE::spDrain), kSpDrainShare, Define::maxDrainSp);
    if (!gain) return;
    Rules().MinusSp(player(), -*gain, false);
    ShowDamageDisplay({CAL_DAMAGE_RESULT_TYPE::RECOVERSP, *gain, 0}, player(), ATTACK_TYPE::HEALHP);
}

// A miss is shown over the attacker, a hit over its target. The numbers are spread out in time:
// three strikes appear after 0, 0.1 and 0.2 s. The tasks can run after this method has returned,
// so they capture copies of the result and the reference.
void PlayerAttackManager::ShowStrikes(const DamageResult& strike, int count, Ref<Actor> target) {
    const Ref<Actor> over = strike.IsMiss() ? myActor() : target;
    for (int i = 0; i < count; ++i) {
        TaskRunner::Instance()->AsyncTask(WhileAlive([this, strike, over] { AddAoeDamageDisplay(over, strike); }),
                                          Clock::Now() + kSecondsBetweenStrikes * static_cast<float>(i));
    }
}

// The list and its time are shared by the multiple, black hole and area attacks, so a list that is
// kept has the range of whichever filled it last. A `time` of 0 forces a refresh.
void PlayerAttackManager::ReloadSubTarget(float range, float time) {
    if (Clock::Now() - reloadSubTargetTime < time) return;
    reloadSubTargetTime = Clock::Now();
    subTargettingGameObject = MonstersWithin(range);
}

// Returns a copy, so a caller can sort or shorten it without touching the cached list.
AttackBase::Actors PlayerAttackManager::Bystanders() const {
    Actors others = subTargettingGameObject;
    std::erase_if(others, [this](Ref<Actor> monster) { return !monster || monster == targettingGameObject; });
    return others;
}

void PlayerAttackManager::DoMultipleDamage() {
    const float passive = Passive(PASSIVE_TYPE::multiplePhysicleAttack);
    if (passive <= 0) return;
    ReloadSubTarget(std::max(kShortestMultipleRange, charParameter().attackRange), kMultipleRefreshSeconds);
    // Vanished monsters must go before the count, or the damage would be split among targets that
    // no longer exist.
    std::erase(subTargettingGameObject, nullptr);
    // The main target counts if it is listed. With a passive of 3 and two monsters listed, one of
    // them the main target, shares is 2, and the single bystander takes half the damage.
    const int shares = Clamp<int>(ToInt(passive), 1, std::ssize(subTargettingGameObject));

    Actors weakest = Bystanders();
    // Lowest HP first. Equal ones keep their order in the list.
    std::ranges::stable_sort(weakest, {}, [](Ref<Actor> monster) { return monster->charparam()->CurrentHp(); });
    if (std::ssize(weakest) > shares) weakest.resize(shares);
    for (const Ref<Actor>& monster : weakest) {
        GlobalDoDamage(monster, {.IsMultipleAttacking = shares});
        ShowLaserTo(monster, charParameter().elementType);
    }
}

bool PlayerAttackManager::DoBlackHole() {
    const float chance = Passive(PASSIVE_TYPE::blackHolePercent);
    // The wait is tested before the roll and starts on success, so a failed roll can be repeated
    // at the next hit.
    if (Clock::Now() < NextBlackHoleAble || chance <= 0 || !ExClass::CheckPercent(chance)) return false;
    Sound::Instance()->PlaySe(SE_SKILL::blackholeactivate);
    NextBlackHoleAble = Clock::Now() + kBlackHoleGapSeconds;
    ReloadSubTarget(kBlackHoleRange, 0);
    ParticleHelper::Instance()->StartParticle(EFFECT::blackhole, object().position());

    const Cell here = CellAt(object().position());
    for (const Ref<Actor>& monster : Bystanders()) {
        // Without a free cell nearby the monster is neither pulled nor stunned, but it still takes
        // the damage below.
        if (const auto cell = MapData::Instance()->GetEmptyBlockAround(here, 1, 2)) {
            monster->_movementManager()->PullToPosition(cell->x, cell->y, true);
            monster->AddMiniStun();
        }
        GlobalDoDamage(monster, {});
    }
    return true;
}

void PlayerAttackManager::DoAoeDamage() {
    const float chance = Passive(PASSIVE_TYPE::aoePhysicleDamagePercent);
    if (chance <= 0) return;
    ReloadSubTarget(kAreaRange, kAreaRefreshSeconds);
    if (!ExClass::CheckPercent(chance)) return;
    ParticleHelper::Instance()->StartParticle(EFFECT::aoe_burst, object().position());
    for (const Ref<Actor>& monster : Bystanders()) GlobalDoDamage(monster, {.knockbackPower = kAreaKnockBack});
}

void PlayerAttackManager::Revive(int HP) {
    Rules().MinusHp(player(), HP, true);
    Rules().MinusSp(player(), HP, true);
    player().spriteRoot->SetLocalRotation(Vec3(0));
    if (const auto own = OtherPlayerDataController::Own()) own->NormalMode();
}

void PlayerAttackManager::FullRecover() {
    // The checks sit inside the queued task, so they judge the character when it runs and not when
    // the recovery was asked for.
    const auto recover = WhileAlive([this] {
        // One who fell just after the winning blow is left to the revive choice, which is already open.
        if (!IsActiveAndEnabled() || charParameter().IsDead()) return;
        Rules().MinusHp(player(), -Define::MAX_HPSP, true);
        Rules().MinusSp(player(), -Define::MAX_HPSP, true);
    });
    TaskRunner::Instance()->ThrottleLastTask(std::function<void()>(recover), kFullRecoverSeconds,
                                             ThrottleTask::fullrecover);
}

}  // namespace gf
