#pragma once

#include <span>

#include "core/GlobalEnum.h"

/// What the rules and the menus know about each kind of passive.
namespace gf::Passives {

struct Info {
    PASSIVE_TYPE type;
    /// "label|{0}".
    MTEXT_NUM text;
    COMMON_FILTER_VALUE filter;
    /// What one level of a rank-1 card adds.
    float perLevel = 0;
    /// How a detail row writes its number.
    const char* style = "0.0";
};

const Info& Of(PASSIVE_TYPE type);

// Each in the order of the detail windows.
using List = std::span<const Info>;
/// Those that grow with a card.
List Growing();
/// The boxes and traps laid while walking.
List Dropped();
/// Attack against each race, then defence.
List Racial();
/// The fire pillar and double damage.
List OnHitExtras();
/// Those that count on a piece of equipment: the races, the statuses and the extras.
List OfEquipment();
/// The statuses, the extras and what only a pet does.
List Unique();

struct Race {
    TAG tag;
    PASSIVE_TYPE attack, defense;
};

inline constexpr Race kRaces[] = {
    {TAG::animal, PASSIVE_TYPE::animalAtkPercent, PASSIVE_TYPE::animalDefPercent},
    {TAG::undead, PASSIVE_TYPE::undeadAtkPercent, PASSIVE_TYPE::undeadDefPercent},
    {TAG::human, PASSIVE_TYPE::humanAtkPercent, PASSIVE_TYPE::humanDefPercent},
    {TAG::man, PASSIVE_TYPE::manAtkPercent, PASSIVE_TYPE::manDefPercent},
    {TAG::woman, PASSIVE_TYPE::womanAtkPercent, PASSIVE_TYPE::womanDefPercent},
    {TAG::god, PASSIVE_TYPE::godAtkPercent, PASSIVE_TYPE::godDefPercent},
    {TAG::devil, PASSIVE_TYPE::devilAtkPercent, PASSIVE_TYPE::devilDefPercent},
    {TAG::elf, PASSIVE_TYPE::elfAtkPercent, PASSIVE_TYPE::elfDefPercent},
    {TAG::ghost, PASSIVE_TYPE::ghostAtkPercent, PASSIVE_TYPE::ghostDefPercent},
};

}  // namespace gf::Passives
