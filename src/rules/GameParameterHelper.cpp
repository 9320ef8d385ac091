/*
 * Computes the combat figures of a character from its stats, level and bonuses. The methods that
 * take a pointer also accept null, and then give the share that the bonuses alone contribute,
 * which the menus show beside the character's own figure. Stats pass through GetMainParam, which
 * adds the bonuses and caps the sum, and many results are then held to a limit from Define that
 * differs for monsters. ReloadEquipAndCardPlusStatus stores the bonus HP and SP in the character,
 * where CurrentHp and CurrentSp read them.
 */
#include "rules/GameParameterHelper.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/master/MMonster.h"
#include "data/player/PlayerData.h"
#include "field/actor/Player.h"
#include "rules/CharacterParameter.h"
#include "rules/bonus/EquipData.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

using enum STATUS_POINT;
using enum PASSIVE_TYPE;

// Used in a whole-number division: a boss of level 1200 gives 1200 / 500 + 1, so three times the
// attack.
constexpr int kBossLevelsPerStep = 500;
constexpr float kMonsterHit = 175, kCharacterHit = 275, kBaseFlee = 100;
constexpr float kCharacterMoveSpeed = 8;
constexpr float kSpeedPerPoint = 0.0015f;
constexpr float kHpPerBonusVit = 6.5f, kSpPerBonusInt = 1.5f;
constexpr RankTable<int> kPowerSkillPerRebirth = {1, 1, 1, 1, 2, 4};

/// A character, or nobody, with its bonuses.
struct Stats {
    // Null stands for nobody: the stats then come from the bonuses alone, and the level is 0.
    const CharacterParameter* character;
    // Only a reference, so a Stats must not outlive the bonuses it was built from.
    const StatBonuses& bonuses;

    float operator[](STATUS_POINT stat) const { return GameParameterHelper::GetMainParam(stat, character, bonuses); }
    float Level() const { return character ? character->lv : 0; }
};

bool IsMonster(const CharacterParameter* character) { return character && character->isMonster(); }

float RawAttack(const Stats& stats) {
    // Worn ATK goes through the atkPlus passives first, and the result is added whole, without a
    // stat factor.
    const float flat = stats.bonuses.Passive(atkPlus, stats.bonuses.Worn(&EquipData::ATK));
    // Nobody has no type, so the bonus share uses a factor of its own, and no level.
    if (!stats.character) return 3 * stats[STR] + flat + stats[DEX] / 10;
    switch (stats.character->charType) {
        // With 100 STR, 50 DEX, level 10 and a flat 20 this is 392.5 + 20 + 10 + 5, so 427.5.
        case CHARACTER_TYPE::STR: return 3.925f * stats[STR] + flat + stats.Level() + stats[DEX] / 10;
        // For this type DEX is the main source of attack, and STR gives only a tenth.
        case CHARACTER_TYPE::AGI: return 2.425f * stats[DEX] + flat + stats.Level() + stats[STR] / 10;
        case CHARACTER_TYPE::INT: return 1.125f * stats[STR] + flat + stats.Level() + stats[DEX] / 20;
        default: return 0;
    }
}

float RawMagic(const Stats& stats) {
    const float flat = stats.bonuses.Passive(mAtkPlas, stats.bonuses.Worn(&EquipData::MATK));
    if (!stats.character) return 2.3f * stats[INT] + flat;
    switch (stats.character->charType) {
        case CHARACTER_TYPE::STR:
        case CHARACTER_TYPE::AGI: return 1.2f * stats[INT] + flat + stats.Level();
        case CHARACTER_TYPE::INT: return 2.025f * stats[INT] + flat + stats.Level();
        default: return 0;
    }
}

float AttackSpeedPoints(const Stats& stats) {
    // For the AGI type, 100 AGI, 50 DEX and level 40 make 110 + 10 + 40, so 160 points. At
    // kSpeedPerPoint each they take 0.24 off the attack interval before passives.
    const auto points = [&stats](float perAgi) { return stats[AGI] * perAgi + stats[DEX] / 5 + stats.Level(); };
    if (!stats.character) return points(0.5f);
    switch (stats.character->charType) {
        case CHARACTER_TYPE::STR: return points(0.9f);
        case CHARACTER_TYPE::AGI: return points(1.1f);
        case CHARACTER_TYPE::INT: return points(0.8f);
        default: return 0;
    }
}

float BonusHp(const StatBonuses& bonuses) {
    // Only VIT from bonuses counts here, as maxHp already covers the character's own: 20 extra VIT
    // gives 130 HP.
    return kHpPerBonusVit * Stats{nullptr, bonuses}[VIT] + bonuses.Own(hpPlus) + bonuses.Worn(&EquipData::Hp) +
           bonuses.Party(hpPlus);
}

float BonusSp(const StatBonuses& bonuses) {
    // The factor of 1.5 equals the flat share that maxSp gives for the character's own Int.
    return kSpPerBonusInt * Stats{nullptr, bonuses}[INT] + bonuses.Own(spPlus) + bonuses.Worn(&EquipData::Sp) +
           bonuses.Party(spPlus);
}

}  // namespace

float GameParameterHelper::GetMainParam(STATUS_POINT param, const CharacterParameter* character,
                                        const StatBonuses& bonuses) {
    return ExClass::ToMaxInGameInt(bonuses.Stat(param, character ? character->Stat(param) : 0));
}

float GameParameterHelper::GetDamage(const CharacterParameter* character, const StatBonuses& bonuses) {
    float attack = RawAttack({character, bonuses});
    // The bonus share is returned before the percentages, which belong to a species and a rank.
    if (!character) return attack;
    if (character->isMonster()) {
        attack *= Player::MonsterPlusStatusPercent();
        if (character->isBoss) attack *= character->lv / kBossLevelsPerStep + 1;
    }
    // The percentage is the species' plus the rank's: a base of 120 at rank 5 makes 126, so 200
    // attack becomes 252.
    return attack * character->CalBaseAtkPerent() / 100;
}

float GameParameterHelper::GetMagicDamage(const CharacterParameter* character, const StatBonuses& bonuses) {
    float magic = RawMagic({character, bonuses});
    if (!character) return magic;
    // Monsters get half the magic, and unlike in GetDamage a boss gets no level steps.
    if (character->isMonster()) magic = magic * 0.5f * Player::MonsterPlusStatusPercent();
    return magic * character->CalBaseMAtkPerent() / 100;
}

float GameParameterHelper::GetHit(const CharacterParameter* character, const StatBonuses& bonuses) {
    const Stats stats{character, bonuses};
    const float base = !character ? 0 : character->isMonster() ? kMonsterHit : kCharacterHit;
    const float extra = IsMonster(character) ? stats.Level() / 20 * 100 : 0;
    // A monster's extra is 5 per level, 200 at level 40, and is added after the passives so that
    // they do not act on it.
    return bonuses.Passive(hitPlus, stats[DEX] + base + stats.Level()) + extra;
}

float GameParameterHelper::GetFlee(const CharacterParameter* character, const StatBonuses& bonuses) {
    const Stats stats{character, bonuses};
    // The passives act on the base of 100 only; stats and level come on top. With 50 LUK, 30 AGI
    // and level 10 and no passives this is 100 + 10 + 30 + 10, so 150.
    float flee = bonuses.Passive(fleePlus, character ? kBaseFlee : 0) + stats[LUK] / 5 + stats[AGI] + stats.Level();
    if (!character) return flee;  // The floor is the whole stat's: on a bonus it would show as a +1 that nobody has.
    // Only the main character is scaled, not pets or monsters, and before the floor, so the result
    // still ends above 0.
    if (character->baseType == BASE_TYPE::PLAYER) flee *= Player::ParameterCal();
    return flee > 0 ? flee : 1;
}

float GameParameterHelper::GetPerFectDodge(const CharacterParameter* character, const StatBonuses& bonuses) {
    return std::min(bonuses.Passive(perFectDodgePlus, GetMainParam(LUK, character, bonuses) * 0.025f),
                    IsMonster(character) ? Define::MAXPERFECTDOGGE_MONSTER : Define::MAXPERFECTDOGGE());
}

float GameParameterHelper::GetCritical(const CharacterParameter* character, const StatBonuses& bonuses,
                                       float targetPerfectDodge) {
    // The target's dodge comes off before the cap, so critical beyond the cap still makes up for
    // it. There is no lower bound: a large dodge can make the result negative.
    return std::min(bonuses.Passive(critical, GetMainParam(LUK, character, bonuses) * 0.015f) - targetPerfectDodge,
                    IsMonster(character) ? Define::MAXCRITICAL_MONSTER : Define::MAXCRITICAL());
}

int GameParameterHelper::GetDefense(const CharacterParameter* character, const StatBonuses& bonuses) {
    // Summed in 64 bits and saturated before the limit, so large bonuses cannot wrap around into a
    // negative defense.
    const int64_t total =
        bonuses.WholePassive(defPlus) + bonuses.Worn(&EquipData::DEF) + (character ? character->def : 0);
    return std::min(Saturate(total), ToInt(Define::MAXDEFENSE));
}

float GameParameterHelper::GetPlusAttackSpeed(const CharacterParameter* character, const StatBonuses& bonuses) {
    return bonuses.Passive(atkSpeedPlus, AttackSpeedPoints({character, bonuses}) * kSpeedPerPoint);
}

float GameParameterHelper::GetAttackSpeed(const CharacterParameter* character, const StatBonuses& bonuses,
                                          bool showMinus) {
    const float raw = bonuses.Worn(&EquipData::MINUSATTACKSPEED) + (character ? character->attackSpeed : 0) -
                      GetPlusAttackSpeed(character, bonuses);
    // showMinus gives the bare difference, which may be negative, with neither floor nor boost.
    // Both ways out also store the result in retAtkSpd, so the last call's value stands there.
    if (showMinus) return retAtkSpd = raw;
    // A smaller interval is faster, so the limit is a minimum here.
    const float interval = std::max(raw, Define::MAXATTACKSPEEDWITHITEM());
    const bool isBoosted = character && !character->isMonster() && NonProductAtkSpdPlus::Instance()->HasEffect();
    // The boost halves after the floor, so it can go under the limit: a floor of 0.2 becomes 0.1.
    // Pets get it too, as only monsters are excluded.
    return retAtkSpd = isBoosted ? interval / 2 : interval;
}

float GameParameterHelper::GetMoveSpeed(const CharacterParameter* character, const StatBonuses& bonuses) {
    // A monster moves at three times its own moveSpeed; a character starts from the constant and
    // its moveSpeed field is not read.
    const float base = !character ? 0 : character->isMonster() ? character->moveSpeed * 3 : kCharacterMoveSpeed;
    return std::min(bonuses.Passive(moveSpeedPlus, GetMainParam(AGI, character, bonuses) * kSpeedPerPoint + base),
                    IsMonster(character) ? Define::MONSTERMAXMOVESPEED : Define::MAXMOVESPEED());
}

float GameParameterHelper::GetSpellChargeTime(const CharacterParameter* character, const StatBonuses& bonuses) {
    // The result is a fraction of the charge time: half the DEX named by the constant gives 0.5,
    // unless the cap is lower.
    return std::min(GetMainParam(DEX, character, bonuses) / Define::NO_CHARGE_SKILL_AT_DEX,
                    Define::MAX_REDUCE_CHARGE_PERCENT());
}

float GameParameterHelper::GetMaxHp(const CharacterParameter& character, const StatBonuses& bonuses) {
    // maxHp is already capped, but the bonus can lift the sum past MAX_HPSP, so it is capped
    // again.
    return std::min<float>(character.maxHp() + BonusHp(bonuses), Define::MAX_HPSP);
}

float GameParameterHelper::GetMaxSp(const CharacterParameter& character, const StatBonuses& bonuses) {
    return std::min<float>(character.maxSp() + BonusSp(bonuses), Define::MAX_HPSP);
}

int GameParameterHelper::GetPowerSkillDamage(const PlayerData& pdata) {
    const MMonster& species = *pdata.baseMonsterData;
    // A rank for which the table has no entry counts 1 per rebirth. At 4 per rebirth, 5 rebirths
    // and a species value of 100 give 120.
    const int64_t perRebirth = AtRank(kPowerSkillPerRebirth, species.rank).value_or(1);
    return Saturate(perRebirth * pdata.tPlayerCharacter->reborn + species.powerPowerPercent);
}

void GameParameterHelper::ReloadEquipAndCardPlusStatus() {
    // Without a ready player nothing is changed.
    if (const Ref<Player> player = GameMainController::ReadyPlayer())
        ReloadEquipAndCardPlusStatus(*player->charparam(), player->bonuses());
}

void GameParameterHelper::ReloadEquipAndCardPlusStatus(CharacterParameter& character, const StatBonuses& bonuses) {
    // These replace the old values instead of adding to them, so repeated calls do not pile up.
    character.spPlus = BonusSp(bonuses);
    character.hpPlus = BonusHp(bonuses);
}

}  // namespace gf
