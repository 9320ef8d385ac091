#pragma once

#include <string>

#include "core/GlobalEnum.h"
#include "engine/canvas/Pointer.h"

namespace gf {

class InventoryDataUI;
class Label;
class SpriteSheetGroupPlayer;

/// A place to drop the dragged record, to wear it, use it, take it off or put it on a hot key.
class DropArea : public Component, public DropHandler, public HoverHandler {
public:
    MEMBER_ENUM(DropType, EquipOrUse, EquipMainChar, EquipPet, EquipSlot, RemoveEquip);

    void OnDrop(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    // Each acts only on its own drop types.
    void CharProcess(const InventoryDataUI& data);
    void PetProcess(const InventoryDataUI& data);

    /// Busy with a drop, and taking no other.
    bool processing = false;
    /// For EquipSlot, the hot-key position.
    std::string param;
    DropType dropType = DropType::EquipOrUse;
    Ref<Label> caption;

    FIELDS(param, dropType, caption)

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// A warp can end its work early, and the pooled menu that holds it outlives the scene.
    void OnDisable() override { processing = false; }

private:
    void initText();
    void EquipProcess(const InventoryDataUI& data);
    void CardProcess(const InventoryDataUI& data);
    void SkillProcess(const InventoryDataUI& data);
    void ItemProcess(const InventoryDataUI& data);
    void PutOnHotKey(const InventoryDataUI& data, SHORTCUT_TYPE type);

    // These run on the scene's menu root, so that closing the tab cannot leave the party half rebuilt.
    static Routine CharProcessIE(Ref<DropArea> area, int characterId);
    static Routine PetProcessIE(Ref<DropArea> area, int characterId);
    static void Finish(Ref<DropArea> area, INVENTORY_TYPE changed);

    Ref<SpriteSheetGroupPlayer> spg;
};

}  // namespace gf
