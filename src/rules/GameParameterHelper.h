#pragma once

#include <string>

#include "core/Singleton.h"
#include "data/Records.h"
#include "rules/bonus/StatBonuses.h"

namespace gf {

class CharacterParameter;

/// Every derived stat.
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
    /// The attack interval; with `showMinus`, before its floor and the advert boost.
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
};

}  // namespace gf
