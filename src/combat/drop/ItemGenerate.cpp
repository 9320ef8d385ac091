/*
 * Turns queued drop messages into reward objects scattered around a cell. Boxes push straight into
 * itemGenQueue, while QueueReported first parses a party member's text into the same kind of
 * message. UpdateMe starts DoGenItem when something waits and no run is under way, and that
 * routine empties the queue through LayRewards. The text LayRewards builds goes out to the party
 * only for drops that did not come from it, or members would echo each other's reports.
 */
#include "combat/drop/ItemGenerate.h"

#include "combat/drop/ItemParameter.h"
#include "combat/drop/RareReward.h"
#include "core/pool/ObjectPool.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/draw/SpriteRenderer.h"
#include "online/realtime/RealtimeManager.h"
#include "presentation/sound/Sound.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

// The most a reward lands from its cell on each axis: for x = 10, between 9.2 and 10.8.
constexpr float kScatter = 0.8f;
// Coins have no item row in the message, so their sprite is looked up under this id.
constexpr int kCoinPicture = 99999;

/// The kinds of reward, as the party's reports number them.
enum class Reported { item = 2, equipment = 3, card = 4 };

// The separator goes before every entry but the first, so the text never ends in '|', and
// QueueReported can split it back with the same two signs.
void AddEntry(std::string& obtainData, Reported kind, int id) {
    if (!obtainData.empty()) obtainData += '|';
    obtainData += std::to_string(static_cast<int>(kind)) + ':' + std::to_string(id);
}

}  // namespace

void ItemGenerate::QueueReported(std::string_view report, Cell cell) {
    ItemParameterMsg drop;
    for (const std::string& entry : Split(report, '|')) {
        const std::vector<std::string> numbers = Split(entry, ':');
        if (numbers.size() < 2) continue;
        // A number that does not parse becomes 0, which matches no kind, so the entry is dropped
        // and the rest still count.
        const auto kind = static_cast<Reported>(ParseInt(numbers[0]).value_or(0));
        const int id = ParseInt(numbers[1]).value_or(0);
        if (kind == Reported::item && MItem::Get(id)) drop.itemList.push_back(MItem::Get(id));
        if (kind == Reported::equipment && MEquipment::Get(id)) drop.equipmentList.push_back(MEquipment::Get(id));
        // A message has room for one card, so the first with a master row wins: of "4:7|4:9", card
        // 9 is used only when 7 has no row.
        if (kind == Reported::card && !drop.card) drop.card = MCard::Get(id);
    }
    if (drop.card || !drop.itemList.empty() || !drop.equipmentList.empty())
        itemGenQueue.push({.item = std::move(drop), .x = cell.x, .y = cell.y, .isFromParty = true});
}

void ItemGenerate::UpdateMe() {
    if (!processing && !itemGenQueue.empty()) GenItem();
}

Routine ItemGenerate::DoGenItem() {
    while (!itemGenQueue.empty()) {
        co_await NextFrame();
        // Moved out before the pop, which destroys the front element.
        const GenerateItemMsg itemInfo = std::move(itemGenQueue.front());
        itemGenQueue.pop();
        const std::string obtainData = LayRewards(itemInfo);
        // Coins add no entry, so a drop of coins alone gives an empty text and is not reported.
        if (obtainData.empty() || itemInfo.isFromParty) continue;
        if (const auto online = RealtimeManager::Ready()) online->PartyObtainItem(obtainData);
    }
}

std::string ItemGenerate::LayRewards(const GenerateItemMsg& itemInfo) {
    SpriteStore& sprites = *SpriteStore::Instance();
    Sound& sound = *Sound::Instance();
    std::string obtainData;
    for (const auto& equipment : itemInfo.item.equipmentList) {
        if (!equipment) continue;
        Lay(itemInfo, sprites.GetEquipmentSprite(equipment->equipmentId))->equipment = equipment;
        if (IsRareReward(*equipment)) {
            if (PlayingDataSaveManager::Instance()->pData.Vibrate) Device::Vibrate();
            sound.PlaySe(SE_ITEM::drop_rare);
        }
        AddEntry(obtainData, Reported::equipment, equipment->equipmentId);
    }
    for (const auto& item : itemInfo.item.itemList) {
        if (!item) continue;
        Lay(itemInfo, sprites.GetItemSprite(item->itemId))->item = item;
        if (IsRareReward(*item)) sound.PlaySe(SE_ITEM::drop_rare);
        AddEntry(obtainData, Reported::item, item->itemId);
    }
    if (const auto& card = itemInfo.item.card) {
        Lay(itemInfo, sprites.GetCardSprite(card->id))->card = card;
        if (IsRareReward(*card)) sound.PlaySe(SE_ITEM::drop_rare);
        AddEntry(obtainData, Reported::card, card->id);
    }
    if (itemInfo.item.coin > 0) {
        Lay(itemInfo, sprites.GetItemSprite(kCoinPicture))->coin = itemInfo.item.coin;
        sound.PlaySe(SE_ITEM::drop_coin);
    }
    return obtainData;
}

Ref<ItemParameter> ItemGenerate::Lay(const GenerateItemMsg& itemInfo, SpritePtr s) {
    const Ref<ItemParameter> laid = ObjectPool::Instance()->GetNormal<ItemParameter>(PoolEnum::itemObj);
    // Pooled objects are reused, so old rewards are cleared here, before the caller sets the new
    // one on the returned object.
    laid->Init();
    laid->object().Get<SpriteRenderer>()->sprite = std::move(s);
    laid->object().SetParent(object());
    const float dx = GameRandom().Range(-kScatter, kScatter), dy = GameRandom().Range(-kScatter, kScatter);
    laid->object().SetPosition({itemInfo.x + dx, itemInfo.y + dy, 0});
    return laid;
}

}  // namespace gf
