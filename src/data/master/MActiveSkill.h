#pragma once

#include <optional>
#include <string>

#include "core/Effect.h"
#include "core/GlobalEnum.h"
#include "core/SplitValue.h"
#include "data/master/ModelBase.h"

namespace gf {

/// A card's skill, used from the hot-key bar. Times are in seconds.
struct MActiveSkill : ModelBase {
    static constexpr std::string_view kName = "MActiveSkill";

    int_ sp, maxLevel, maxRebirth;
    float range = 0;
    int_ atkType, atkCount, atkCountUpPerLevel, atkCountMax, targetNum, power, powerUpPerLevel;
    /// Acts around its user, every `atkLoopSec` for `skillActiveTime`.
    bool selfTarget = false;
    int_ knockBackPower;
    float atkLoopSec = 0, skillActiveTime = 0, skillCoolDownTime = 0;
    std::string effectName;
    float effectDelay = 0;
    std::string skillActiveSound, skillDmgSound;
    FIELDS_WITH_BASE(ModelBase, sp, maxLevel, maxRebirth, range, atkType, atkCount, atkCountUpPerLevel, atkCountMax,
                     targetNum, power, powerUpPerLevel, selfTarget, knockBackPower, atkLoopSec, skillActiveTime,
                     skillCoolDownTime, effectName, effectDelay, skillActiveSound, skillDmgSound)

    /// How much its last user's stats shorten the cooldown.
    float extraCoolDownTime = 0;

    /// As stored, line-break marks included.
    std::string detail() const override;
    ATTACK_TYPE atkType_() const { return static_cast<ATTACK_TYPE>(atkType.value()); }
    std::string AttackTypeString() const;
    float CalSkillCoolDownTime() const;

    // NONE for an unknown name.
    SE_SKILL SkillActiveSound() const;
    SE_SKILL SkillDmgSound() const;
    EFFECT effect() const;

private:
    mutable std::optional<SE_SKILL> activeSound_, dmgSound_;
    mutable std::optional<EFFECT> Eff_;
};

}  // namespace gf
