/*
 * Holds every kind of reward to one threshold: rank 3 is common, rank 4 is rare.
 */
#include "combat/drop/RareReward.h"

#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"

namespace gf {
namespace {

constexpr int kHighestCommonRank = 3;

}  // namespace

bool IsRareReward(const MEquipment& equipment) { return equipment.rank > kHighestCommonRank; }

bool IsRareReward(const MCard& card) { return card.rank > kHighestCommonRank; }

bool IsRareReward(const MItem& item) {
    // An item with charId 0, or whose monster has no row, is common.
    const auto monster = item.charId != 0 ? MMonster::Get(item.charId) : nullptr;
    return monster && monster->rank > kHighestCommonRank;
}

}  // namespace gf
