/*
 * Decides what each box holds and hands it to ItemGenerate at the box's cell. DoSkill is shared,
 * and the boxes differ only in RewardItem, which rolls a table or a sum of coins.
 */
#include "combat/drop/box/DropItemBase.h"

#include "combat/drop/ItemGenerate.h"
#include "core/ExClass.h"
#include "data/master/MItem.h"

namespace gf {
namespace {

constexpr float kOpenSeconds = 2;
constexpr int kCheapestPotion = 1;
constexpr int kGiftCoinPercent = 9, kGiftCoins = 2019;
constexpr int kLeastGold = 1000, kMostGold = 10000;

/// Each of the items is rolled on its own.
struct Prizes {
    /// None for a certain prize.
    std::optional<int> percent;
    std::vector<int> itemIds;
};

// The percentage holds for each id, not for its group: 23 ids at 3% give about 0.69 items a box,
// besides the certain potion.
const std::vector<Prizes> kGiftPrizes = {
    {3, {23}},
    {std::nullopt, {kCheapestPotion}},
    {3, {2, 3, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20001, 20006, 20011, 20016, 50001, 50005, 50011}},
};
// Here 7 ids at 3% and 6 at 1% add about 0.27 items to the certain one.
const std::vector<Prizes> kGemPrizes = {
    {std::nullopt, {50001}},
    {3, {50002, 50003, 50005, 50006, 50007, 50011, 50013}},
    {1, {50004, 50008, 50009, 50010, 50012, 50014}},
};

ItemParameterMsg Roll(const std::vector<Prizes>& table) {
    ItemParameterMsg reward;
    for (const auto& [percent, itemIds] : table) {
        for (const int itemId : itemIds) {
            // An id without a master row may leave a null in the list, which ItemGenerate skips
            // when laying.
            if (!percent || ExClass::CheckPercent(*percent)) reward.itemList.push_back(MItem::Get(itemId));
        }
    }
    return reward;
}

}  // namespace

void DropItemBase::DoSkill(const Actors&) {
    const Vec3 place = object().position();
    ItemGenerate::Instance()->itemGenQueue.push({.item = RewardItem(), .x = ToInt(place.x), .y = ToInt(place.y)});
    // The rewards are queued at once, while the box itself stays for two more seconds.
    ReleaseAfter(kOpenSeconds);
}

ItemParameterMsg DropItemBase::RewardItem() const { return {.itemList = {MItem::Get(kCheapestPotion)}}; }

ItemParameterMsg DropItemGiftBox::RewardItem() const {
    ItemParameterMsg reward = Roll(kGiftPrizes);
    if (ExClass::CheckPercent(kGiftCoinPercent)) reward.coin = kGiftCoins;
    return reward;
}

ItemParameterMsg DropItemGemBox::RewardItem() const { return Roll(kGemPrizes); }

ItemParameterMsg DropItemGoldBox::RewardItem() const { return {.coin = ExClass::RandomMeFrom0(kMostGold, kLeastGold)}; }

}  // namespace gf
