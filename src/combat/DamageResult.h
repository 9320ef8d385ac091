#pragma once

#include <optional>

#include "core/GlobalEnum.h"

namespace gf {

class CharacterParameter;

/// The outcome of one hit or heal, or a label to show over an actor.
class DamageResult {
public:
    using Kind = CAL_DAMAGE_RESULT_TYPE;

    /// A monster dealt it, so no boost lifts its cap.
    bool isMonsterDamage = false;
    Kind type;
    /// The percentage that the struck side throws back.
    float reflectPower;
    /// Played in place of the kind's own sound.
    std::optional<SE_SKILL> overrideDamageSe;

    DamageResult(Kind kind, int Power, float ReflectPower = 0)
        : type(kind), reflectPower(ReflectPower), _power(Power) {}
    /// Keeps the whole part of the power.
    DamageResult(Kind kind, float Power, float ReflectPower = 0);

    /// At most the damage cap of the moment.
    float power() const;
    void SetPower(float value) { _power = value; }

    bool isReflect() const { return reflectPower > 0; }
    bool IsCri() const { return type == Kind::CRI; }
    bool IsMiss() const { return type == Kind::MISS; }
    bool IsLucky() const { return type == Kind::LUCKY; }
    bool IsRecoverHp() const { return type == Kind::RECOVERHP; }
    bool IsRecoverSp() const { return type == Kind::RECOVERSP; }
    bool IsTotalDamage() const { return type == Kind::TOTAL_DAMAGE; }
    bool IsNoSp() const { return type == Kind::NO_SP; }
    bool IsSTUN() const { return type == Kind::STUN; }
    bool IsSLOW() const { return type == Kind::SLOW; }
    bool IsFRENZY() const { return type == Kind::FRENZY; }
    bool IsATKDOWN() const { return type == Kind::ATKDOWN; }
    bool IsHITDOWN() const { return type == Kind::HITDOWN; }
    bool IsGUARDBREAK() const { return type == Kind::GUARDBREAK; }
    bool IsReflectType() const { return type == Kind::REFLECT; }
    bool IsRUSHSTRIKE() const { return type == Kind::RUSHSTRIKE; }
    bool IsDOUBLE() const { return type == Kind::DOUBLE; }
    bool IsRecovery() const { return IsRecoverHp() || IsRecoverSp(); }
    /// It is shown as a word, not as a number.
    bool IsLabelStatus() const;

    // Both take the attacker's stat block.
    void PlaySound(const CharacterParameter& charParameter) const;
    /// Only the main character's own hits count, and not those that are reflected.
    void PlusCombo(const CharacterParameter& charParameter) const;

private:
    float _power;
};

}  // namespace gf
