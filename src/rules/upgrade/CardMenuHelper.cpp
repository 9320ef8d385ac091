/*
 * Works out how a card's skills grow and turns the results into menu rows and rich text. Level and
 * rebirths are first merged into one effective level, which the power, hit and passive formulas
 * share; power and passives also scale with the card's rank. The text methods call those formulas
 * instead of reading the raw skill, so the menus agree with GetActiveSkillStatus. The IGet methods
 * pass calls made through the common upgrade interface on to the static ones.
 */
#include "rules/upgrade/CardMenuHelper.h"

#include "core/ExClass.h"
#include "data/master/MActiveSkill.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/SkillData.h"
#include "engine/base/Format.h"
#include "rules/bonus/Passives.h"

namespace gf {
namespace {

using enum MTEXT_NUM;
using namespace RowType;

constexpr const char* kLevelColor = "#21610B";

/// Each rebirth counts as the ten levels that it took.
int64_t EffectiveLevel(const SkillData& card, int64_t rebirths) {
    // A level 5 card with 2 rebirths counts as 5 + 2 * 10 = 25.
    return card.GetLevel() + rebirths * UpgradableRow::kRankUpLevel;
}

// Reads tPlayerData unchecked, so the active skill formulas need a card with player data;
// GetPassivePlus tests for it first.
int64_t ActiveLevel(const SkillData& card) {
    return EffectiveLevel(card, card.tPlayerData->CurrentActiveSkillReborn());
}

int GrowthOf(const SkillData& card) {
    // Without card data the override rank stands in, raised to at least 1 so that a rank of 0 does
    // not cancel all growth.
    return card.cardData ? card.cardData->rankForPassiveMultiplier() : std::max(1, card.overrideRank);
}

std::string Quoted(const std::string& name) { return Format("「{0}」", name); }

}  // namespace

int CardMenuHelper::GetAttackPower(const SkillData& card) {
    if (!card.activeSkill) return 0;
    const MActiveSkill& skill = *card.activeSkill;
    // Power 100 with 2 per level, effective level 25 and growth 3 gives 100 + 2 * 25 * 3 = 250.
    return Saturate(skill.power + skill.powerUpPerLevel * ActiveLevel(card) * GrowthOf(card));
}

int CardMenuHelper::GetAttackCount(const SkillData& card) {
    const MActiveSkill& skill = *card.activeSkill;
    // Rank plays no part here, unlike in the power. With 2 hits, 1 more per level and effective
    // level 25 the sum is 27, which a maximum of 10 cuts to 10. The active skill must exist, as it
    // is not tested.
    return std::min(skill.atkCountMax.value(), Saturate(skill.atkCount + skill.atkCountUpPerLevel * ActiveLevel(card)));
}

float CardMenuHelper::GetPassivePlus(float main, float plusPerlevel, const SkillData& data) {
    // A passive that the card lacks must stay 0, or its level would grow one from nothing.
    // GetCardTextPassive relies on this when it runs through whole lists.
    if (main == 0 || !data.tPlayerData) return main;
    // A value of 5 with 0.5 per level, growth 2 and effective level 12 becomes 2 * 0.5 * 12 + 5 =
    // 17.
    return GrowthOf(data) * plusPerlevel * EffectiveLevel(data, data.tPlayerData->CurrentPassiveSkillReborn()) + main;
}

MActiveSkill CardMenuHelper::GetActiveSkillStatus(const SkillData& card) {
    // Works on a copy, since writing to the card's own skill would make it grow again at the next
    // call.
    MActiveSkill grown = *card.activeSkill;
    grown.atkCount = GetAttackCount(card);
    grown.power = GetAttackPower(card);
    return grown;
}

int CardMenuHelper::GetRebornMoney(const SkillData& card) {
    // Multiplied in 64 bits, so a large price times the rank does not overflow before Saturate
    // narrows it.
    return Saturate(int64_t{BasePrice(card)} * card.GetRank());
}

int CardMenuHelper::IGetRebornMoney(const IUpgradeData& data) const {
    // The cast throws std::bad_cast when the data is not a SkillData.
    return GetRebornMoney(dynamic_cast<const SkillData&>(data));
}

std::string CardMenuHelper::GetCardName(const SkillData& card) {
    const std::string name = card.cardData->name();
    // Below level 1 the plain name is returned, without level or colour.
    return card.GetLevel() >= 1 ? Format("<color={0}>Lv.{1}</color> {2}", kLevelColor, card.GetLevel(), name) : name;
}

std::string CardMenuHelper::IGetItemName(const IUpgradeData& data) const {
    return GetCardName(dynamic_cast<const SkillData&>(data));
}

std::string CardMenuHelper::GetSkillName(const SkillData& card) {
    return card.activeSkill ? card.activeSkill->name() : "";
}

std::string CardMenuHelper::GetActiveSkillDetail(const SkillData& card) {
    if (!card.activeSkill) return "";
    // The detail text is itself the format: {0} takes the hits and {1} the attack type.
    return Format(card.activeSkill->detail(), GetAttackCount(card), card.activeSkill->AttackTypeString());
}

RowLines CardMenuHelper::GetCardTextActive(const SkillData& card) {
    if (!card.activeSkill) return {};
    const MActiveSkill& skill = *card.activeSkill;
    const bool heals = skill.atkType_() == ATTACK_TYPE::HEALHP;
    // Both conditions are needed: a skill with several targets but no selfTarget is listed as
    // UI_Multiple and gets no interval or duration rows.
    const bool isArea = skill.targetNum >= 2 && skill.selfTarget;
    const MTEXT_NUM attackPower =
        skill.atkType_() == ATTACK_TYPE::NORMAL ? UI_MENU_SKILL_Attackpower0 : UI_MENU_COMMON_STATUS_MATK0;
    const MTEXT_NUM targets = skill.targetNum >= 2 ? UI_Multiple : UI_Single;
    const std::string hits = ToText(GetAttackCount(card));

    RowLines rows;
    const auto add = [&rows](int type, MTEXT_NUM text, const std::string& value) {
        CommonMenuHelper::SingleParameterAdd(rows, type, text, value);
    };
    CommonMenuHelper::SkillHeaderAdd(rows, kHeading, Quoted(skill.name()));
    CommonMenuHelper::SingleParameterAdd(rows, kValue, heals ? UI_MENU_SKILL_Recoverypower0 : attackPower,
                                         GetAttackPower(card), "0.0");
    if (skill.knockBackPower > 0) add(kSubValue, UI_MENU_SKILL_KnockBack0, ToText(skill.knockBackPower));
    if (!heals) add(kSubValue, UI_MENU_SKILL_Targetnum0, ToText(skill.targetNum));
    // The hits are coloured only if they can grow with level, even when the maximum already holds
    // them.
    add(kSubValue, heals ? UI_MENU_SKILL_Selfrecovery0 : UI_MENU_SKILL_Attackcount0,
        skill.atkCountUpPerLevel > 0 ? CommonMenuHelper::AddRedColorCode(hits) : hits);
    if (isArea) {
        add(kSubValue, heals ? UI_MENU_SKILL_Healeverysecond0sec : UI_MENU_SKILL_Attackeverysecond0sec,
            ToText(skill.atkLoopSec, "0.0"));
        add(kSubValue, UI_MENU_SKILL_Skilleffecttime0sec, ToText(skill.skillActiveTime, "0.0"));
    }
    // An empty row parts this block from the next.
    rows.emplace_back();
    // The area label wins over recovery, and recovery over the number of targets, so an area heal
    // reads UI_AOE here.
    add(kValue, UI_Skill0, ExClass::Text(isArea ? UI_AOE : heals ? UI_Recovery : targets));
    add(kSubValue, UI_MENU_SKILL_Element0, skill.AttackTypeString());
    if (!heals) add(kSubValue, UI_MENU_SKILL_Skillrange0, ToText(skill.range, "0.0"));
    rows.emplace_back();
    add(kValue, UI_MENU_SKILL_ConsumeSP0, ToText(card.ActiveSkillSp()));
    add(kValue, UI_MENU_SKILL_Cooldown0, ToText(skill.skillCoolDownTime, "0.0"));
    rows.emplace_back();
    return rows;
}

RowLines CardMenuHelper::GetCardTextPassive(const std::shared_ptr<SkillData>& data, bool isBigTitle) {
    RowLines rows;
    if (data && data->passiveSkill) {
        const MPassiveSkill& skill = *data->passiveSkill;
        if (!skill.name().empty())
            CommonMenuHelper::SkillHeaderAdd(rows, isBigTitle ? kBigHeading : kHeading, Quoted(skill.name()));
        // The statuses lie between Racial and OnHitExtras in the table and are left out by naming
        // the lists one by one.
        for (const Passives::List list : {Passives::Growing(), Passives::Racial(), Passives::OnHitExtras()}) {
            for (const Passives::Info& passive : list) {
                // Race and on-hit rows have a perLevel of 0, so their values come back ungrown.
                const float value = GetPassivePlus(skill.GetValue(passive.type), passive.perLevel, *data);
                CommonMenuHelper::SingleParameterAdd(rows, kValue, passive.text, value, passive.style);
            }
        }
    }
    // Added even without a passive, so the result always has at least one row.
    rows.emplace_back();
    return rows;
}

RowLines CardMenuHelper::GetCardTextHeader(const SkillData& card) { return HeaderRows(card); }

std::string CardMenuHelper::SingleParameterAddOld(MTEXT_NUM textCode, float num, const char* outPut,
                                                  bool continueLine) {
    // Leaves before the line break is added, so a missing value leaves no blank line.
    if (num <= 0) return "";
    return (continueLine ? "" : "\n    ") +
           Format(ExClass::Text(textCode), CommonMenuHelper::AddRedColorCode(ToText(num, outPut)));
}

}  // namespace gf
