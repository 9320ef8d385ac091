#pragma once

#include <array>

#include "field/map/GroundPosition.h"
#include "presentation/actor/CharacterRig.h"

namespace gf {

class Actor;
class MovementBase;
struct OtherPlayerData;

/// Draws an actor: dresses its parts, turns it, keeps it in the drawing order of its row, and tints it.
class SpriteManager : public Component, public CharacterRig {
public:
    /// Sets the species and its sheets, then runs Init.
    void Dress(int monsterId, CharacterSheets sheets);
    void Init();

    void RefreshEquipment();
    // None takes the piece off.
    void SetHat(const std::shared_ptr<EquipmentData>& hat);
    void SetWeapon(const std::shared_ptr<EquipmentData>& weapon);
    void SetGuard(const std::shared_ptr<EquipmentData>& guard);

    // These three do nothing before Init.
    /// Faces the cell that the actor is heading for.
    void DoUpdateDirection();
    /// Faces the way the actor last moved.
    void DoUpdateDirectionFromHistory();
    /// Moves to the drawing order of the actor's current row, without turning.
    void RefreshOrder();

    /// Flashes red.
    void GetDamage();
    void StartStatusColor(ACTOR_STATUS status);

    Ref<Actor> myActor();

    /// The species, whose drop hat a monster or pet wears.
    int monId = 0;
    /// The main character, which wears the player's equipment.
    bool IsPlayer = false;
    /// Set for another player's avatar, which wears what this names.
    std::shared_ptr<const OtherPlayerData> onlineData;
    std::vector<SpritePtr> sprObj, shadowSpObj;
    /// Horizontal, then vertical.
    std::array<DIRECTION, 2> direction{};
    bool isReady = false;

    FIELDS(monId, IsPlayer, sprObj, shadowSpObj)

protected:
    /// Shows the sheet's fourth picture where this build has it.
    virtual void InitCustom() {}
    virtual void SetSpriteOrder(DIRECTION) {}
    void OnDisable() override;

    int RowOrder();
    /// Sorts the equipment and the eyes, which are alike in every build. Gives 1 from the front and -1 from behind.
    int SortFace(DIRECTION s);

    SpritePtr up, down, tail;

private:
    Ref<MovementBase> movmentManager();
    void Face(GroundPosition from, GroundPosition to);
    void Tint(Color colour);
    bool IsDead();
    bool IsUnharmed();
    Routine DoGetDamage();
    Routine StatusColor(ACTOR_STATUS s);
    Routine WhitenOnceUnharmed();

    std::vector<Ref<SpriteRenderer>> spr;
    Ref<Actor> myActor_;
    GroundPosition bufferTarg, bufferCurr;
    /// Starts far above any map, so that a character first faces the viewer.
    GroundPosition lastPosi{0, 5000};
    bool gettingDamage = false;
    ACTOR_STATUS lastStatus = ACTOR_STATUS::NONE;
    RoutineHandle statusCo;
};

class SpriteManager0Leg : public SpriteManager {
protected:
    void InitCustom() override;
    void SetSpriteOrder(DIRECTION s) override;
};

class SpriteManager2Leg : public SpriteManager {
    void InitCustom() override;
    void SetSpriteOrder(DIRECTION s) override;
};

/// A legless build with a body added.
class SpriteManager4Leg : public SpriteManager0Leg {
    void SetSpriteOrder(DIRECTION s) override;
};

}  // namespace gf
