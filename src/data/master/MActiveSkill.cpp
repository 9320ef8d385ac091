/*
 * Supplies the derived values of an active skill: its description, the name of its attack type,
 * its cooldown, its sounds and its effect. The sounds and the effect are stored as names, parsed
 * on first use and then kept.
 */
#include "data/master/MActiveSkill.h"

#include <algorithm>

#include "core/ExClass.h"
#include "data/master/Localized.h"
#include "engine/base/Strings.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

constexpr float kShortestCoolDown = 0.3f;
constexpr float kShortestBoostedCoolDown = 0.01f;

template <class E>
E ParsedOnce(std::optional<E>& cache, std::string_view name) {
    // An unknown name is kept as NONE, so it is not parsed again either.
    if (!cache) cache = ParseEnum<E>(Trim(name)).value_or(E::NONE);
    return *cache;
}

}  // namespace

std::string MActiveSkill::detail() const { return Localized(detailJpn, detailEng); }

std::string MActiveSkill::AttackTypeString() const {
    switch (atkType_()) {
        case ATTACK_TYPE::NORMAL: return ExClass::Text(MTEXT_NUM::UI_NoElement);
        case ATTACK_TYPE::MAGIC_FIRE: return ExClass::Text(MTEXT_NUM::UI_Fire);
        case ATTACK_TYPE::MAGIC_WATER: return ExClass::Text(MTEXT_NUM::UI_Water);
        case ATTACK_TYPE::MAGIC_WIND: return ExClass::Text(MTEXT_NUM::UI_Wind);
        case ATTACK_TYPE::HEALHP: return ExClass::Text(MTEXT_NUM::UI_Holy);
        default: return "";
    }
}

float MActiveSkill::CalSkillCoolDownTime() const {
    // A cooldown of 5 seconds shortened by 4.9 would be 0.1: normally that is raised to 0.3, but
    // while ProductMagicLimit is active it stays 0.1, above the lower limit of 0.01.
    const float shortest = ProductMagicLimit::Instance()->isActive ? kShortestBoostedCoolDown : kShortestCoolDown;
    return std::max(shortest, skillCoolDownTime - extraCoolDownTime);
}

SE_SKILL MActiveSkill::SkillActiveSound() const { return ParsedOnce(activeSound_, skillActiveSound); }
SE_SKILL MActiveSkill::SkillDmgSound() const { return ParsedOnce(dmgSound_, skillDmgSound); }
EFFECT MActiveSkill::effect() const { return ParsedOnce(Eff_, effectName); }

}  // namespace gf
