#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/DamageResult.h"
#include "core/Singleton.h"
#include "data/Records.h"
#include "engine/FreshStart.h"
#include "engine/object/Ref.h"
#include "rules/bonus/StatBonuses.h"

namespace gf {

class Actor;
class CharacterParameter;
class Player;

/// Every derived stat, the damage roll, and the one way in which HP and SP change.
class GameParameterHelper : public Singleton<GameParameterHelper> {
public:
    // Stats. Without a character, each gives only what the bonuses add.

    static float GetMainParam(STATUS_POINT param, const CharacterParameter* character, const StatBonuses& bonuses = {});
    /// ATK.
    static float GetDamage(const CharacterParameter* character, const StatBonuses& bonuses = {});
    /// MATK.
    static float GetMagicDamage(const CharacterParameter* character, const StatBonuses& bonuses = {});
    static float GetHit(const CharacterParameter* character, const StatBonuses& bonuses = {});
    static float GetFlee(const CharacterParameter* character, const StatBonuses& bonuses = {});
    // These three are percentages.
    static float GetPerFectDodge(const CharacterParameter* character, const StatBonuses& bonuses = {});
    static float GetCritical(const CharacterParameter* character, const StatBonuses& bonuses = {},
                             float targetPerfectDodge = 0);
    static int GetDefense(const CharacterParameter* character, const StatBonuses& bonuses = {});
    /// The seconds taken off the attack interval.
    static float GetPlusAttackSpeed(const CharacterParameter* character, const StatBonuses& bonuses = {});
    /// The attack interval; with `showMinus`, before its floor and the advert boost. It is also kept in retAtkSpd.
    static float GetAttackSpeed(const CharacterParameter* character, const StatBonuses& bonuses = {},
                                bool showMinus = false);
    static float GetMoveSpeed(const CharacterParameter* character, const StatBonuses& bonuses = {});
    /// The fraction taken off a skill's charge time.
    static float GetSpellChargeTime(const CharacterParameter* character, const StatBonuses& bonuses = {});
    static float GetMaxHp(const CharacterParameter& character, const StatBonuses& bonuses);
    static float GetMaxSp(const CharacterParameter& character, const StatBonuses& bonuses);
    /// In percent.
    static int GetPowerSkillDamage(const PlayerData& pdata);

    /// Sets the main character's hpPlus and spPlus.
    static void ReloadEquipAndCardPlusStatus();
    static void ReloadEquipAndCardPlusStatus(CharacterParameter& character, const StatBonuses& bonuses);

    // Rich texts of the character screens: the value with its bonus in green, or the cap.

    static std::string GetMainPlusSubText(int num, int plus);
    static std::string GetMainPlusSubText(float num, float plus);
    /// With `IsMinus` the bonus is taken off, and one that is not in the player's favour is red.
    static std::string GetFloatMainPlusSubText(float num, float plus, bool IsMinus, const char* format);
    static std::string GetHitText(const CharacterParameter& character, const StatBonuses& bonuses);
    static std::string GetFleeText(const CharacterParameter& character, const StatBonuses& bonuses);
    static std::string GetDefenseText(const CharacterParameter& character, const StatBonuses& bonuses, bool showVit);
    static std::string GetAttackSpeedText(const CharacterParameter& character, const StatBonuses& bonuses);
    static std::string GetMoveSpeedText(const CharacterParameter& character, const StatBonuses& bonuses);
    static std::string GetPerFectDodgeText(const CharacterParameter& character, const StatBonuses& bonuses);
    static std::string GetCriticalText(const CharacterParameter& character, const StatBonuses& bonuses);
    static std::string GetSpellChargeTimeText(const CharacterParameter& character, const StatBonuses& bonuses);

    // Damage. `mine` is what the attacker has, and `targets` what the target has.

    /// Rolls one hit, or the power of a heal. `AllowCri` allows critical hits and double damage, which magic never has.
    /// An elemental physical type misses: roll it as NORMAL and convert the result.
    static DamageResult CalDamage(Actor& attacker, Actor& target, ATTACK_TYPE atkType, const StatBonuses& mine,
                                  const StatBonuses& targets, bool AllowCri);
    /// Goes by the elements of the two species; none when either is unknown.
    static std::optional<DamageResult> ConverToPhysicleElementDamageResult(const CharacterParameter& attacker,
                                                                           const CharacterParameter& target,
                                                                           const DamageResult& damageRes);
    static float CalElementDamage(float damage, ATTACK_TYPE atkType, ELEMENT_TYPE targType);
    /// Applies the event's and the advert's factor, and then the damage cap.
    static float CalExtraDamage(Actor& attacker, float damage);
    static float CalMonsterTypeDamage(float damage, int targetMonsterId, const StatBonuses& mine);
    static float CalMonsterTypeDefense(float damage, int attackerMonsterId, const StatBonuses& targets);
    static float GetReflectPower(const StatBonuses& targets) {
        return targets.Passive(PASSIVE_TYPE::reflectDamagePercent);
    }
    /// The chance of a dodge, in percent. There is none until the flee is more than twice the hit.
    static float HitFreePercentCal(float Hit, float TargetFlee, bool isFromPlayer);
    static bool IsDodge(float Hit, float TargetFlee, bool isFromPlayer);
    /// What flee takes off a hit that lands.
    static float calMinusDamage(float Hit, float TargetFlee, float Damage);

    // HP and SP. An amount counts by its whole part, and a negative one heals.

    /// Joins a batch that is applied within half a second, with the deaths and rewards that follow from it. A revive
    /// or a full recovery is applied at once, and to the dead too.
    void MinusHp(Ref<Actor> actor, float minusHp, bool IsReviveHeal = false);
    void MinusHPFromQueue();
    static void MinusSp(Ref<Actor> act, float minusSp, bool IsReviveHeal = false);
    static bool CheckSp(Ref<Actor> act, int needSp);
    // These also show the number.
    void HealHP(Ref<Actor> ac, float healAmount);
    static void HealSP(Ref<Actor> ac, float healAmount);
    // One round of regeneration. Each gives its amount, or 0 when the gauge was full.
    float RecoverHP(Player& ac);
    static float RecoverSP(Player& ac);

    // These ignore an actor that is gone.
    static void ShowDamageDisplay(const DamageResult& damage, Ref<Actor> parent, ATTACK_TYPE eType, bool IsFromMonster);
    static void ShowTotalDamageDisplay(const DamageResult& damage, Ref<Actor> parent);

    /// The last interval that GetAttackSpeed gave.
    static inline float retAtkSpd = 0;
    static inline const KeptForGood keptForGood_{[] { retAtkSpd = 0; }};

private:
    struct PendingHp {
        Ref<Actor> actor;
        float sum;
    };
    std::vector<PendingHp> tominusHp;
};

}  // namespace gf
