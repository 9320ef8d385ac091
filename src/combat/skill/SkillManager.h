#pragma once

#include <memory>
#include <string>
#include <utility>

#include "combat/attack/AttackBase.h"
#include "data/Records.h"
#include "engine/FreshStart.h"

namespace gf {

class ParticleGroup;

/// The main character's card skills: armed from the hot-key bar, then aimed, charged, paid for and fired.
class SkillManager : public AttackBase {
public:
    /// What SetReadySkill answers when the skill costs more SP than there is.
    static constexpr std::string_view kNotEnoughSp = "SP不足";

    void UpdateProcess();

    /// Arms the skill at that place of the bar, and answers its name. A place without one answers nothing.
    std::string SetReadySkill(int position, int slot);
    void ResetReadySkill();
    bool IsPreparingSkill() const { return readySkill.has_value(); }
    bool IsPreparingSkill(int position, int slot) const { return readySkill == std::pair(position, slot); }
    bool IsNormalAttacking();
    /// Cancels whatever is armed or charging.
    void StopSkill();
    /// How near the character must get to its target.
    float AtkRange();

    /// No inventory opens meanwhile.
    static inline bool IsCharging = false;
    static inline const KeptForGood keptForGood_{[] { IsCharging = false; }};
    /// A skill has started charging and has not ended yet.
    bool IsSkillActiving = false;
    /// False while a cast holds the character still.
    bool AllowMoveAndNormalAttack = true;

private:
    enum class Step { Aiming, Stopping, StartingCharge, Charging, Firing, Fired };
    using Card = std::shared_ptr<SkillData>;

    Player& player();
    Card GetSkillData(int position, int slot);
    void CheckClickMonster();
    void ClearTargettting() { DropTarget(); }
    void SwitchToPlayerAttackManager();
    void SkillEnd();

    void DoSkill();
    bool IsAimed();
    void StartCharge();
    void GatherTargets();
    void ReloadSubTarget();
    void ShowChargeSkill(Ref<Object> over);
    void Fire();
    void ShowSelfAOEEffect();
    static void ShowNormalSkillEffect(const MActiveSkill& skill, const Actor& target);

    DamageResult RollDamage(const SkillData& card, Actor& target);
    void Strike(const SkillData& card, const DamageResult& result, Ref<Actor> target, Vec3 origin);
    Routine AddDamageDisplay(DamageResult result, Ref<Actor> target, float wait, ATTACK_TYPE type);
    Routine NormalSkillProcess(Card card);
    Routine doInnerNormalSkill(Card card, Ref<Actor> subT, bool playse, Vec3 origin);
    void doInnerSelfTargetSkill(bool isHeal);
    Routine DoSelfSkill(Card card, float repeatEverySec, int repeatCount);
    Routine DoSelfHealSkill(Card card, float repeatEverySec, int repeatCount);
    static Actors ReloadAOETarget(Vec3 origin, float range, int targetNum);

    /// The armed position and page of the bar.
    std::optional<std::pair<int, int>> readySkill;
    Card nowSkill;
    Step skillStep = Step::Aiming;
    /// Counts the skills armed, so that what one cast left waiting cannot end a later one.
    int castNumber_ = 0;
    Actors subTargettingGameObject;
    float reloadSubTargetTime = 0;
    /// The targets of this cast, the main one last.
    Actors bufferSubTargettingGameObject;
    Ref<ParticleGroup> CurrentChargingParticle;
};

}  // namespace gf
