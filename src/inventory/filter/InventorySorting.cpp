/*
 * Narrows a list of records to one kind and orders it by one integer key per record. Sort drops
 * the records of other kinds, CoreSort turns the player's choice into a SORTMODE through ModeOf,
 * and DoSort sorts by the key that KeyOf reads for that mode. The lists are passed by value from
 * step to step, and nothing is kept between calls.
 */
#include "inventory/filter/InventorySorting.h"

#include <algorithm>

#include "data/player/EquipmentData.h"
#include "data/player/ItemData.h"
#include "data/player/SkillData.h"
#include "inventory/filter/ListChoices.h"

namespace gf {
namespace {

using SORTMODE = InventorySorting::SORTMODE;

// One "Type" choice serves several kinds, so the kind decides which field it stands for. Kinds
// without a case of their own are ordered by item type.
SORTMODE TypeModeOf(INVENTORY_TYPE kind) {
    switch (kind) {
        case INVENTORY_TYPE::EQUIPMENT: return SORTMODE::EQUIPTYPE;
        case INVENTORY_TYPE::CHARACTER: return SORTMODE::CHARTYPE;
        default: return SORTMODE::ITEMTYPE;
    }
}

std::optional<SORTMODE> ModeOf(INVENTORY_TYPE kind, int choice) {
    const ListChoices* choices = ListChoices::Of(kind);
    // The kind's own table is asked before the cast, so a choice that belongs to another kind is
    // refused even if the switch below knows it. The empty result makes CoreSort leave the order
    // alone.
    if (!choices || !choices->sorts.Has(choice)) return std::nullopt;
    switch (static_cast<MTEXT_NUM>(choice)) {
        case MTEXT_NUM::UI_SORT_COMMON_Type: return TypeModeOf(kind);
        case MTEXT_NUM::UI_SORT_COMMON_Deck: return SORTMODE::DECK;
        case MTEXT_NUM::UI_SORT_COMMON_Rarity: return SORTMODE::RARITY;
        case MTEXT_NUM::UI_SORT_COMMON_Rank: return SORTMODE::REBORN;
        case MTEXT_NUM::UI_SORT_COMMON_Level: return SORTMODE::LEVEL;
        case MTEXT_NUM::UI_SORT_COMMON_Obtain: return SORTMODE::INVENTORYID;
        case MTEXT_NUM::UI_SORT_COMMON_ATK: return SORTMODE::ATK;
        case MTEXT_NUM::UI_SORT_COMMON_MATK: return SORTMODE::MATK;
        case MTEXT_NUM::UI_SORT_COMMON_Price: return SORTMODE::PRICE;
        case MTEXT_NUM::UI_SORT_COMMON_SkillPower: return SORTMODE::SKILLPOWER;
        case MTEXT_NUM::UI_SORT_COMMON_Count: return SORTMODE::COUNT;
        case MTEXT_NUM::UI_SORT_COMMON_Element: return SORTMODE::ELEMENT;
        default: return std::nullopt;
    }
}

// ITEMTYPE, EQUIPTYPE and DECK follow a pointer in the record, so that pointer has to be set.
// DoSort sees to it for ITEMTYPE by dropping records without itemData first.
int KeyOf(const InventoryDataUI& record, SORTMODE mode) {
    switch (mode) {
        case SORTMODE::RARITY: return record.rarity;
        case SORTMODE::REBORN: return record.reborn();
        case SORTMODE::LEVEL: return record.level;
        case SORTMODE::INVENTORYID: return record.inventoryId;
        case SORTMODE::ATK: return record.atk;
        case SORTMODE::MATK: return record.matk;
        case SORTMODE::SKILLPOWER: return record.skillPower;
        case SORTMODE::PRICE: return record.price;
        case SORTMODE::COUNT: return record.count();
        case SORTMODE::CHARTYPE: return static_cast<int>(record.chartype);
        case SORTMODE::ELEMENT: return static_cast<int>(record.element);
        case SORTMODE::ITEMTYPE: return static_cast<int>(record.itemData->item->itemType());
        case SORTMODE::EQUIPTYPE: return record.eqData->GetTargetType();
        case SORTMODE::DECK: return record.cardData->GetTargetType();
    }
    return 0;
}

}  // namespace

InventorySorting::Records InventorySorting::Sort(Records rawData, INVENTORY_TYPE kind, int choice, bool Descending) {
    // Comes before the choice is looked at, so the result holds a single kind even when the choice
    // is unknown and no sorting follows.
    std::erase_if(rawData, [kind](const auto& record) { return record->inventoryType != kind; });
    return CoreSort(std::move(rawData), kind, choice, Descending);
}

InventorySorting::Records InventorySorting::CoreSort(Records records, INVENTORY_TYPE kind, int choice,
                                                     bool descending) {
    const std::optional<SORTMODE> mode = ModeOf(kind, choice);
    return mode ? DoSort(std::move(records), descending, *mode) : records;
}

InventorySorting::Records InventorySorting::DoSort(Records records, bool descending, SORTMODE mode) {
    if (mode == SORTMODE::ITEMTYPE) std::erase_if(records, [](const auto& record) { return !record->itemData; });
    // Descending swaps the comparison instead of reversing an ascending result, which would turn
    // ties around. With levels A5, B3, C5, descending gives A, C, B; reversing the ascending B, A,
    // C would give C, A, B.
    std::ranges::stable_sort(
        records, [descending](int a, int b) { return descending ? a > b : a < b; },
        [mode](const auto& record) { return KeyOf(*record, mode); });
    return records;
}

}  // namespace gf
