// What the master lookups select by. A member left out matches every row: GetMItem({.type = ITEM_TYPE::EGG}).
#pragma once

#include <optional>
#include <string>

#include "core/GlobalEnum.h"

namespace gf {

// Callers name the members in braces, which C++ accepts only in the order of declaration, so
// moving a member can break them. Being optional, 0 and false are values to look for: isAggressive
// = false is not the same as leaving it out.
struct MMonsterFilter {
    std::optional<int> id, leg;
    std::optional<CHARACTER_TYPE> type;
    std::optional<ELEMENT_TYPE> element;
    std::optional<int> rank;
    std::optional<bool> isAggressive;
};

struct MItemFilter {
    std::optional<int> id;
    std::optional<ITEM_TYPE> type;
    std::optional<int> itemId, charId;
};

// `id` and `equipmentId` are separate columns; a shop offer selects by the latter.
struct MEquipmentFilter {
    std::optional<int> id, equipmentId;
    std::optional<EQUIPMENT_TYPE> type;
    std::optional<int> rank;
};

struct MCardFilter {
    std::optional<int> id, monsterId;
    std::optional<CARD_TYPE> type;
    std::optional<int> rank, activeSkillId, passiveSkillId;
};

struct MShopFilter {
    std::optional<int> id, targetId;
    std::optional<SHOP_TYPE> targetType;
    std::optional<int> shopId, coin, gem;
};

struct MBaseDropFilter {
    std::optional<int> id, rate;
};

struct MDropFilter {
    std::optional<int> id, rate;
    /// Compared with `dropId`.
    std::optional<int> equipmentId;
    std::optional<std::string> dropTag;
};

}  // namespace gf
