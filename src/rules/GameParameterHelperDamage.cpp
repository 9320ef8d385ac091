/*
 * Rolls the outcome of one hit or heal and returns it; HP is not changed here. CalDamage sends a
 * physical swing through the dodge and critical rolls, the double-damage roll, elements, defence,
 * race bonuses and finally the extra factor with its cap, while magic takes a shorter path. Both
 * paths wrap each side in a Fighter, which ties an actor to the bonuses its caller supplied. The
 * state kept between hits is lastAttackDamage in the attacker's attack manager, so the order of
 * rolls and resets matters.
 */
#include "combat/DamageResult.h"
#include "combat/attack/AttackBase.h"
#include "combat/drop/trap/Traps.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/MMonster.h"
#include "field/actor/Player.h"
#include "online/web/WebApiManager.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/bonus/EquipData.h"
#include "rules/bonus/Passives.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

using Rules = GameParameterHelper;
using Kind = CAL_DAMAGE_RESULT_TYPE;
using enum ACTOR_STATUS;

constexpr float kBaseDamage = 10;
constexpr float kBossStrength = 3;
constexpr float kMagicDefensePerInt = 0.65f;
constexpr float kAdvertDamageFactor = 2;
constexpr float kMostDodgedFromPlayer = 70, kMostDodged = 95;

// The three elements form a ring: fire beats wind, wind beats water, water beats fire. Each pair
// appears twice, as one row's `beats` and the other row's `losesTo`, so a change to one must be
// mirrored.
constexpr struct {
    ELEMENT_TYPE element;
    ATTACK_TYPE magic, physical;
    ELEMENT_TYPE beats, losesTo;
} kElements[] = {
    {ELEMENT_TYPE::FIRE, ATTACK_TYPE::MAGIC_FIRE, ATTACK_TYPE::PHYSICLE_FIRE, ELEMENT_TYPE::WIND, ELEMENT_TYPE::WATER},
    {ELEMENT_TYPE::WATER, ATTACK_TYPE::MAGIC_WATER, ATTACK_TYPE::PHYSICLE_WATER, ELEMENT_TYPE::FIRE,
     ELEMENT_TYPE::WIND},
    {ELEMENT_TYPE::WIND, ATTACK_TYPE::MAGIC_WIND, ATTACK_TYPE::PHYSICLE_WIND, ELEMENT_TYPE::WATER, ELEMENT_TYPE::FIRE},
};

// An element without a row gives NORMAL, which matches no row in CalElementDamage and so leaves
// the damage as it is.
ATTACK_TYPE PhysicalAttackOf(ELEMENT_TYPE element) {
    for (const auto& row : kElements) {
        if (row.element == element) return row.physical;
    }
    return ATTACK_TYPE::NORMAL;
}

/// One side of a hit.
struct Fighter {
    Actor& actor;
    const StatBonuses& bonuses;
    // Dereferenced on construction, so the actor must have its character parameters by then.
    const CharacterParameter* block = &*actor.charparam();

    bool Has(ACTOR_STATUS status) const { return actor.isActorStatus(status); }
    float Stat(STATUS_POINT stat) const { return Rules::GetMainParam(stat, block, bonuses); }
};

/// A physical hit before the target's defences.
struct Swing {
    Kind kind;
    // A MISS still carries a damage here, because the double-damage roll runs before the miss is
    // turned into 0.
    float damage;
};

float RacePercent(const MMonster& species, TAG tag, PASSIVE_TYPE passive, const StatBonuses& bonuses) {
    return species.IsTag(tag) ? bonuses.Passive(passive, bonuses.Worn(passive)) : 0;
}

float MagicPower(const Fighter& attacker) {
    return kBaseDamage + Rules::GetMagicDamage(attacker.block, attacker.bonuses);
}

// A character of type INT swings with its magic power. FRENZY wins over ATKDOWN when both are set,
// and the boss factor comes last: a power of 100 becomes 201 in a frenzy, and 603 for a boss.
float PhysicalPower(const Fighter& attacker) {
    float power = attacker.block->charType == CHARACTER_TYPE::INT
                      ? MagicPower(attacker)
                      : kBaseDamage + Rules::GetDamage(attacker.block, attacker.bonuses);
    if (attacker.Has(FRENZY)) {
        power = 2 * power + 1;
    } else if (attacker.Has(ATKDOWN)) {
        power = power / 3 + 1;
    }
    return attacker.block->isBoss ? power * kBossStrength : power;
}

// The critical is rolled first, so one that succeeds cannot be dodged. A stunned target has
// neither flee nor perfect dodge, so an ordinary swing at it cannot miss or lose damage to flee.
Swing RollSwing(const Fighter& attacker, const Fighter& target, bool allowCri) {
    const float power = PhysicalPower(attacker);
    float hit = Rules::GetHit(attacker.block, attacker.bonuses);
    if (attacker.Has(HITDOWN)) hit = hit / 3 + 1;
    const float flee = target.Has(STUN) ? 0 : Rules::GetFlee(target.block, target.bonuses);
    const float perfectDodge = target.Has(STUN) ? 0 : Rules::GetPerFectDodge(target.block, target.bonuses);
    const float criRate = allowCri ? Rules::GetCritical(attacker.block, attacker.bonuses, perfectDodge) : 0;

    // With LUK 20 and a power of 100 this deals 3 * 20 + 2 * 100 = 260, and flee takes nothing off
    // it.
    if (ExClass::CheckPercent(criRate)) return {Kind::CRI, 3 * attacker.Stat(STATUS_POINT::LUK) + 2 * power};
    if (ExClass::CheckPercent(perfectDodge)) return {Kind::LUCKY, 0};
    const bool isMiss = Rules::IsDodge(hit, flee, !attacker.block->isMonster());
    return {isMiss ? Kind::MISS : Kind::NORMAL, power - Rules::calMinusDamage(hit, flee, power)};
}

/// A success deals twice the previous hit, if that was a success too; a failure forgets it.
float RollDoubleDamage(Actor& attacker, float damage) {
    AttackBase& memory = *attacker._attackManager;
    if (!ExClass::CheckPercent(memory.doubleDamagePercent)) {
        memory.lastAttackDamage = 0;
        return damage;
    }
    // Successes in a row build on the stored value and not on the new swing: 100 is dealt and
    // stored first, then 200, then 400, up to MAX_HPSP.
    if (memory.lastAttackDamage >= 1) {
        damage = std::min<float>(2 * memory.lastAttackDamage, Define::MAX_HPSP);
        attacker.ShowDoubleDamageLabel();
    }
    // What is stored is the damage before elements and defence, so these are applied afresh to
    // each doubled hit.
    return memory.lastAttackDamage = damage;
}

// The percentage comes off first, then VIT as a flat amount. For a target other than the main
// character, 200 damage against defence 25 and VIT 30 gives 200 - 50 - 30 = 120. A negative VIT
// adds nothing, and at least 1 gets through.
float AfterDefense(const Fighter& target, float damage) {
    const bool isMain = target.block->baseType == BASE_TYPE::PLAYER;
    const float crowd = isMain ? Player::ParameterCal() : 1;
    const int def = ToInt(Rules::GetDefense(target.block, target.bonuses) * crowd);
    if (def >= 1) damage -= damage * def / 100;
    const float calVit = target.Stat(STATUS_POINT::VIT) * (isMain ? Define::vitPerDefense * crowd : 1);
    return std::max(1.f, damage - std::max(0.f, calVit));
}

DamageResult PhysicalHit(const Fighter& attacker, const Fighter& target, bool allowCri) {
    // Without `allowCri` the memory is neither read nor cleared, so such hits leave a running
    // chain of doubles intact.
    const auto forgetLastHit = [&] {
        if (allowCri) attacker.actor._attackManager->lastAttackDamage = 0;
    };
    auto [kind, damage] = RollSwing(attacker, target, allowCri);
    if (kind == Kind::LUCKY) {
        forgetLastHit();
        return {kind, 0};
    }
    // A dodged swing still rolls for the double, and may show its label, but keeps nothing of it.
    if (allowCri) damage = RollDoubleDamage(attacker.actor, damage);
    if (kind == Kind::MISS) {
        forgetLastHit();
        return {kind, 0};
    }
    damage = Rules::CalElementDamage(damage, PhysicalAttackOf(attacker.block->elementType), target.block->elementType);
    // GUARDBREAK skips the defence percentage and the VIT reduction together, and with them the
    // floor of 1.
    if (!target.Has(GUARDBREAK)) damage = AfterDefense(target, damage);
    damage = Rules::CalMonsterTypeDamage(damage, target.block->MMonster_id, attacker.bonuses);
    damage = Rules::CalMonsterTypeDefense(damage, attacker.block->MMonster_id, target.bonuses);
    damage = Rules::CalExtraDamage(attacker.actor, damage);

    const float reflect = Rules::GetReflectPower(target.bonuses);
    // A hit that lands is worth at least 1. It is then reported as NORMAL even if it was a
    // critical, and ends the chain of doubles.
    if (damage <= 0) {
        forgetLastHit();
        return {Kind::NORMAL, 1, reflect};
    }
    if (attacker.bonuses.eqData && ExClass::CheckPercent(attacker.bonuses.eqData->firePillaOnAttack())) {
        DropFirePillaTrap::DropAt(target.actor);
    }
    return {kind, damage, reflect};
}

// Magic has no dodge, critical, race or reflect step.
DamageResult MagicHit(const Fighter& attacker, const Fighter& target, ATTACK_TYPE atkType) {
    float damage = Rules::CalElementDamage(MagicPower(attacker), atkType, target.block->elementType);
    damage = Rules::CalExtraDamage(attacker.actor, damage);
    if (!target.Has(GUARDBREAK)) {
        // INT is subtracted after the factor and cap of CalExtraDamage, and of the target's
        // bonuses only eqData is passed on. An INT of 40 takes off 26.
        damage -= kMagicDefensePerInt * Rules::GetMainParam(STATUS_POINT::INT, target.block, {target.bonuses.eqData});
    }
    return {Kind::NORMAL, std::max(1.f, damage)};
}

}  // namespace

DamageResult GameParameterHelper::CalDamage(Actor& attacker, Actor& target, ATTACK_TYPE atkType,
                                            const StatBonuses& mine, const StatBonuses& targets, bool AllowCri) {
    switch (atkType) {
        case ATTACK_TYPE::NORMAL: return PhysicalHit({attacker, mine}, {target, targets}, AllowCri);
        case ATTACK_TYPE::MAGIC_FIRE:
        case ATTACK_TYPE::MAGIC_WATER:
        case ATTACK_TYPE::MAGIC_WIND: return MagicHit({attacker, mine}, {target, targets}, atkType);
        // A heal is the caster's plain magic power; the target's stats, elements and the extra
        // factor play no part.
        case ATTACK_TYPE::HEALHP: return {Kind::NORMAL, MagicPower({attacker, mine})};
        default: return {Kind::MISS, 0};
    }
}

std::optional<DamageResult> GameParameterHelper::ConverToPhysicleElementDamageResult(const CharacterParameter& attacker,
                                                                                     const CharacterParameter& target,
                                                                                     const DamageResult& damageRes) {
    const auto from = attacker.GetBaseMonsterData(), to = target.GetBaseMonsterData();
    if (!from || !to) return std::nullopt;
    // Only the power is rescaled, so a critical stays a critical and a miss of 0 stays 0.
    return DamageResult(damageRes.type,
                        CalElementDamage(damageRes.power(), PhysicalAttackOf(from->Element()), to->Element()),
                        damageRes.reflectPower);
}

// A fire attack of 100 deals 200 to WIND, 50 to WATER and 100 to anything else.
float GameParameterHelper::CalElementDamage(float damage, ATTACK_TYPE atkType, ELEMENT_TYPE targType) {
    for (const auto& row : kElements) {
        if (atkType != row.magic && atkType != row.physical) continue;
        if (targType == row.beats) return damage * 2;
        if (targType == row.losesTo) return damage / 2;
    }
    return damage;
}

float GameParameterHelper::CalExtraDamage(Actor& attacker, float damage) {
    float factor = 0;
    if (!attacker.charparam()->isMonster()) {
        // The factor multiplies the whole damage: a bonus of 150 gives 1.5, the advert alone 2,
        // both together 3.5. Zero means no factor, and a monster's damage is only capped.
        if (const auto web = WebApiManager::Instance()) factor = std::max(0, web->BonusExtraDmg()) / 100.f;
        if (NonProductAtkPlus::Instance()->HasEffect()) factor += kAdvertDamageFactor;
    }
    return std::min<float>(factor > 0 ? damage * factor : damage, Define::MAX_DAMAGE());
}

float GameParameterHelper::CalMonsterTypeDamage(float damage, int targetMonsterId, const StatBonuses& mine) {
    const auto species = MMonster::Get(targetMonsterId);
    if (!species) return damage;
    // Matching races compound: 10 and 20 percent turn 100 into 110 and then 132.
    for (const Passives::Race& race : Passives::kRaces) {
        const float up = RacePercent(*species, race.tag, race.attack, mine);
        if (up > 0) damage += damage * up / 100;
    }
    return damage;
}

float GameParameterHelper::CalMonsterTypeDefense(float damage, int attackerMonsterId, const StatBonuses& targets) {
    const auto species = MMonster::Get(attackerMonsterId);
    if (!species) return damage;
    for (const Passives::Race& race : Passives::kRaces) {
        const float down = RacePercent(*species, race.tag, race.defense, targets);
        // Reductions compound too: 10 and 20 percent turn 100 into 90 and then 72.
        if (down > 0) damage = std::max(1.f, damage - damage * down / 100);
    }
    return damage;
}

float GameParameterHelper::HitFreePercentCal(float Hit, float TargetFlee, bool isFromPlayer) {
    if (TargetFlee <= 0) return 0;
    // A hit of 100 against a flee of 400 gives 100 - 50 = 50 percent. The check above keeps a flee
    // of 0 out of the division.
    return Clamp(100 - 200 * Hit / TargetFlee, 0.f, isFromPlayer ? kMostDodgedFromPlayer : kMostDodged);
}

bool GameParameterHelper::IsDodge(float Hit, float TargetFlee, bool isFromPlayer) {
    return ExClass::RandomMeFrom0(100) < HitFreePercentCal(Hit, TargetFlee, isFromPlayer);
}

// Takes off a random share of up to the dodge chance. It passes false for every attacker, so the
// limit here is 95 percent for players as well.
float GameParameterHelper::calMinusDamage(float Hit, float TargetFlee, float Damage) {
    return Damage * ExClass::RandomMeFrom0(HitFreePercentCal(Hit, TargetFlee, false)) / 100;
}

}  // namespace gf
