#pragma once

#include <vector>

#include "core/GlobalEnum.h"
#include "data/Records.h"
#include "engine/draw/SpriteRenderer.h"

namespace gf {

class ObjectPart;

/// The pictures that a species is drawn from. A sheet that could not be loaded is empty.
struct CharacterSheets {
    std::vector<SpritePtr> character, shadow;

    /// Does not wait for sheets that are cached.
    static RoutineOf<CharacterSheets> Load(int monId);
    /// None when the sheet is too short.
    static SpritePtr Picture(const std::vector<SpritePtr>& sheet, CHARACTER_SPRITE picture);
};

/// The sprite parts of one character. Those that its build lacks are empty, and are skipped.
class CharacterRig {
public:
    Ref<SpriteRenderer> sprHead, sprHeadEquip, sprWeaponEquip, sprWeapon2Equip, sprGuardEquip;
    Ref<SpriteRenderer> sprBody, sprTail, sprLHand, sprRHand, sprEye, sprShadow;

protected:
    void BindRig(ObjectPart& parts);
    /// Shows the species from the front.
    void ShowSheets(const CharacterSheets& sheets);

    // None takes the piece off.
    void WearHat(const std::shared_ptr<MEquipment>& hat);
    void WearWeapon(const std::shared_ptr<MEquipment>& weapon);
    void WearGuard(const std::shared_ptr<MEquipment>& guard);

    static void Show(Ref<SpriteRenderer> part, SpritePtr picture);
    static void Sort(Ref<SpriteRenderer> part, int order);
    void SortEquipment(int order);
};

}  // namespace gf
