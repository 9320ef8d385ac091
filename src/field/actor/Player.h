#pragma once

#include <memory>

#include "data/Records.h"
#include "engine/FreshStart.h"
#include "field/actor/SteppedActor.h"
#include "rules/bonus/StatBonuses.h"

namespace gf {

class AoeAttackManager;
class CharSkillManager;
class MovementController;
class PlayerAttackManager;
class OtherPlayerDataController;
class SkillManager;
class TakeItemManager;

/// The main character.
class Player : public SteppedActor {
public:
    /// How many monsters have the main character within their reach. They keep the count themselves.
    static inline int GettingAtkCount = 0;
    static inline const KeptForGood keptForGood_{[] { GettingAtkCount = 0; }};
    /// What a monster's attack is multiplied by: a crowd hits harder.
    static float MonsterPlusStatusPercent();
    /// What the player's flee and defence are multiplied by: they count for less in a crowd.
    static float ParameterCal();

    void UpdateMe() override;

    int GetMainStatus(STATUS_POINT stp) override;
    int ATK() override;
    int MATK() override;
    /// What equipment, cards and the party add to the stat block. Not to be kept.
    StatBonuses bonuses() const;

    /// Rebuilds everything that follows from the player's records, the pets' included.
    void Reload();
    void ReloadSpeedAndAtkSpeed();
    void ReloadPlayerOnly();
    void PartyBonusReload();

    Ref<MovementController> movementController();
    Ref<PlayerAttackManager> playerAtkManager();

    Ref<CharSkillManager> charSkillManager;
    Ref<AoeAttackManager> aoeAttackManager;
    Ref<SkillManager> skillManager;
    Ref<TakeItemManager> takeitemManager;
    Ref<EquipData> eqData;
    std::shared_ptr<EquipSkillData> eqSkillData;
    std::shared_ptr<PartySkillData> partySkillData;
    std::shared_ptr<PlayerData> playerData;
    /// Tells other players where it is and what it does. None offline.
    std::shared_ptr<OtherPlayerDataController> myOnlineController;
    /// Seconds since the automatic targeting last looked round.
    float autoTime = 0;

protected:
    void BindParts() override;
};

}  // namespace gf
