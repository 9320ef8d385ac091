#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "data/Records.h"
#include "engine/assets/Sprite.h"
#include "engine/object/Routine.h"

namespace gf {

struct MNews;
struct TUserGift;

/// A member of any enumeration. Equal numbers of different enumerations are different tags.
struct FilterTag {
    const EnumTable* kind;
    int value;

    template <NamedEnum E>
    FilterTag(E member) : kind(&EnumTableOf(member)), value(static_cast<int>(member)) {}
    FilterTag(const EnumTable& enumeration, int member) : kind(&enumeration), value(member) {}
    bool operator==(const FilterTag&) const = default;
};

/// One thing that the player owns or is offered, as every list, icon, window and drag passes it around.
/// InventoryDataConnector makes them.
class InventoryDataUI {
public:
    /// Set by a window that shows it read-only.
    bool _isViewMode = false;
    INVENTORY_TYPE inventoryType = INVENTORY_TYPE::NONE;

    // Its source, shared with the repository that gave it.
    std::shared_ptr<ItemData> itemData;
    std::shared_ptr<SkillData> cardData;
    std::shared_ptr<EquipmentData> eqData;
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<MNews> newsData;
    std::shared_ptr<TUserGift> giftData;

    /// The item, equipment, card or monster id.
    int masterId = 0;
    /// The owned row's id; 0 for what is not owned.
    int inventoryId = 0;
    // Sort keys, as they were when it was made.
    int rarity = 0, level = 0, atk = 0, matk = 0, skillPower = 0, price = 0, gem = 0;
    CHARACTER_TYPE chartype = CHARACTER_TYPE::NONE;
    ELEMENT_TYPE element = ELEMENT_TYPE::NONE;

    bool isViewMode() const;
    // The setters change the shared row, in memory only.
    int reborn() const;
    void SetReborn(int value);
    int count() const;
    void SetCount(int value);
    /// Worn, in a deck or in the party.
    bool IsEquip() const;

    std::string GetName() const;
    std::string GetDetail() const;
    SpritePtr GetFrameIcon() const;
    SpritePtr GetElementIcon() const;
    /// Calls `res` exactly once, with none when there is no picture. The routine may outlive the record.
    Routine GetIcon(std::function<void(SpritePtr)> res) const { return LoadIcon(*this, std::move(res)); }

    const std::vector<FilterTag>& GetFilterList() const;
    /// For an item, of the whole stack.
    int SellPrice() const;

    // Whether it can be dragged, and which drop areas take it.
    bool IsDragAble() const;
    bool IsNormalDrop() const;
    bool IsContentDrop() const;
    bool IsMainCharDrop() const;
    bool IsPetDrop() const;
    bool IsQuickDrop() const;

private:
    static Routine LoadIcon(InventoryDataUI record, std::function<void(SpritePtr)> res);
    void InitFilterList() const;

    mutable std::optional<std::vector<FilterTag>> filterList;
};

}  // namespace gf
