/*
 * Gathers stored, master, gift and news rows and wraps them in one kind of record for the
 * inventory screens. GetInventoryData picks the source by type, converts it row by row through the
 * DoConvertData overloads, and stamps the type on the results. Library, shop and gacha entries
 * have no stored row, so a temporary one is made and, apart from shop items, sent through or
 * shaped like the conversion for owned things. The records share the rows they were made from, so
 * a change made through a record reaches the row.
 */
#include "inventory/InventoryDataConnector.h"

#include <algorithm>

#include "data/gift/DbHelperGift.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"
#include "data/master/MShop.h"
#include "data/player/DbHelperPlayer.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MNews.h"
#include "rules/upgrade/CardMenuHelper.h"
#include "rules/upgrade/EquipmentMenuHelper.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;
using RecordPtr = InventoryDataConnector::RecordPtr;

constexpr int kCardPrice = 30;

// Expects a record that exists; the callers check their source row first.
RecordPtr Typed(RecordPtr record, INVENTORY_TYPE type) {
    record->inventoryType = type;
    return record;
}

// Pairs the master row with a fresh player row that carries only the equipment id, so code that
// reads eqData finds both halves.
std::shared_ptr<EquipmentData> NewPiece(const std::shared_ptr<MEquipment>& equipment) {
    const auto piece = std::make_shared<EquipmentData>();
    piece->equipment = equipment;
    piece->tPlayerData = std::make_shared<TPlayerEquipment>();
    piece->tPlayerData->equipmentId = equipment->equipmentId;
    return piece;
}

template <class Source>
Rows<InventoryDataUI> ConvertAll(const Rows<Source>& sources) {
    Rows<InventoryDataUI> records;
    for (const auto& source : sources) {
        // Rows that convert to nothing are left out, so the result can be shorter than the source
        // and positions need not match.
        if (RecordPtr record = InventoryDataConnector::DoConvertData(source)) records.push_back(std::move(record));
    }
    return records;
}

// Only SHOP uses shopId. A type without a case gives an empty list, not an error.
Rows<InventoryDataUI> Load(INVENTORY_TYPE type, int shopId) {
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    switch (type) {
        case EQUIPMENT: return ConvertAll(owned.GetAllEquipment());
        case CARD: return ConvertAll(owned.GetAllCard());
        case CHARACTER: return ConvertAll(owned.GetAllPlayerData());
        case ITEM: return ConvertAll(owned.GetAllItem());
        case SHOP: return ConvertAll(master.GetMShop({.shopId = shopId}));
        case SKILL: {
            Rows<SkillData> cards = owned.GetAllCard();
            // Skills come from the same cards as CARD, narrowed to those that are equipped and
            // have an active skill. The conversion is also the same, so only the type stamped
            // later tells the two kinds of record apart.
            std::erase_if(cards, [](const auto& card) { return !card->activeSkill || !card->GetIsEquip(); });
            return ConvertAll(cards);
        }
        case GIFT: return ConvertAll(DbHelperGift::Instance()->GetTUserGiftList());
        case NEWS: {
            Rows<MNews> news = CsvReaderHelper::Instance()->newsList();
            // Stable, so news with equal newsOrder keeps the order in which it was read.
            std::ranges::stable_sort(news, {}, &MNews::newsOrder);
            return ConvertAll(news);
        }
        case LIBEQ: return ConvertAll(master.GetMEquipment());
        case LIBCARD: return ConvertAll(master.GetMCard());
        case LIBCHAR: return ConvertAll(master.GetMMonster());
        default: return {};
    }
}

}  // namespace

Routine InventoryDataConnector::GetInventoryData(INVENTORY_TYPE invType,
                                                 std::function<void(Rows<InventoryDataUI>)> response, int shopId) {
    Rows<InventoryDataUI> records = Load(invType, shopId);
    // Needed for the conversions that leave the type unset, since InventoryDataUI chooses its
    // fields and prices by it.
    for (const RecordPtr& record : records) record->inventoryType = invType;
    // The answer comes before the first wait, so a caller's response runs even if the routine is
    // stopped during the frame that follows. The records are moved out and must not be used after
    // this.
    response(std::move(records));
    co_await NextFrame();
}

RecordPtr InventoryDataConnector::MainCharacterOf(const Rows<InventoryDataUI>& records) {
    const auto main = std::ranges::find_if(records, [](const RecordPtr& record) {
        // playerData is tested first, so a list that mixes in other kinds of record can be
        // searched too.
        return record->playerData && record->playerData->tPlayerCharacter->isCharEquip();
    });
    return main != records.end() ? *main : nullptr;
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<ItemData>& data) {
    if (!data || !data->item) return nullptr;
    const auto record = std::make_shared<InventoryDataUI>();
    record->itemData = data;
    record->masterId = data->item->itemId;
    record->inventoryId = data->tPlayerData->id;
    record->price = data->item->coin;
    return record;
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<EquipmentData>& data) {
    if (!data || !data->equipment) return nullptr;
    // The attack values come from GetItemPlusStatus, which works on the owned piece, while the
    // price is the coin of the plain master row.
    const MEquipment bonus = EquipmentMenuHelper::GetItemPlusStatus(*data);
    const auto record = std::make_shared<InventoryDataUI>();
    record->eqData = data;
    record->masterId = data->GetItemID();
    record->inventoryId = data->GetTPlayerDataID();
    record->rarity = data->GetRank();
    record->level = data->GetLevel();
    record->atk = bonus.atk;
    record->matk = bonus.mAtk;
    record->price = data->equipment->coin;
    return record;
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<SkillData>& data) {
    if (!data || !data->cardData) return nullptr;
    const auto record = std::make_shared<InventoryDataUI>();
    record->cardData = data;
    record->masterId = data->tPlayerData->cardId;
    record->inventoryId = data->GetTPlayerDataID();
    record->rarity = data->GetRank();
    record->level = data->GetLevel();
    record->skillPower = CardMenuHelper::GetAttackPower(*data);
    // Cards share one flat price here, whatever their rank; the selling price is worked out
    // separately in SellPrice.
    record->price = kCardPrice;
    return record;
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<PlayerData>& data) {
    if (!data || !data->baseMonsterData) return nullptr;
    const MMonster& species = *data->baseMonsterData;
    const auto record = std::make_shared<InventoryDataUI>();
    record->playerData = data;
    record->masterId = species.id;
    record->inventoryId = data->tPlayerCharacter->id;
    record->rarity = species.rank;
    record->level = data->tPlayerCharacter->level;
    record->chartype = species.Type();
    record->element = species.Element();
    return record;
}

// An offer holds an item or a piece of equipment, and the item is tried first. An offer with
// neither gives none, so it drops out of the shop's list.
RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<MShop>& offer) {
    if (!offer) return nullptr;
    const auto record = std::make_shared<InventoryDataUI>();
    if (const auto item = offer->item()) {
        // The player row is new and belongs to no inventory; it is there so that itemData has both
        // of its halves.
        record->itemData = std::make_shared<ItemData>(ItemData{item, std::make_shared<TPlayerItem>()});
        record->itemData->tPlayerData->itemId = item->itemId;
        record->masterId = item->itemId;
    } else if (const auto equipment = offer->equipment()) {
        record->eqData = NewPiece(equipment);
        record->masterId = equipment->equipmentId;
        record->level = 1;
    } else {
        return nullptr;
    }
    // The offer sets its own price in coin and gem, in place of the master row's coin.
    record->price = offer->coin;
    record->gem = offer->gem;
    return record;
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<MNews>& news) {
    if (!news) return nullptr;
    const auto record = std::make_shared<InventoryDataUI>();
    record->newsData = news;
    return Typed(record, NEWS);
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<TUserGift>& gift) {
    if (!gift) return nullptr;
    const auto record = std::make_shared<InventoryDataUI>();
    record->giftData = gift;
    return Typed(record, GIFT);
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<MEquipment>& equipment) {
    if (!equipment) return nullptr;
    const RecordPtr record = DoConvertData(NewPiece(equipment));
    // Overwrites the values that the shared conversion took from GetItemPlusStatus, so the library
    // shows the master row's own attack.
    record->atk = equipment->atk;
    record->matk = equipment->mAtk;
    return Typed(record, LIBEQ);
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<MCard>& card) {
    if (!card) return nullptr;
    const auto row = std::make_shared<TPlayerCard>();
    // The id is set before SkillData is built, since the row is all that SkillData is given to
    // find its card by.
    row->cardId = card->id;
    return Typed(DoConvertData(std::make_shared<SkillData>(row)), LIBCARD);
}

RecordPtr InventoryDataConnector::DoConvertData(const std::shared_ptr<MMonster>& monster) {
    if (!monster) return nullptr;
    const auto row = std::make_shared<TPlayerCharacter>();
    row->baseMonsterId = monster->id;
    // The assignment runs from right to left and leaves the level and all six stats at 1, the
    // state in which the library shows a character.
    row->level = row->Str = row->Vit = row->Dex = row->Int = row->Agi = row->Luk = 1;
    return Typed(DoConvertData(std::make_shared<PlayerData>(PlayerData{row, monster})), LIBCHAR);
}

// An id with no master row gives none, because the overloads accept null. The records carry
// library types, so they count as view-only in InventoryDataUI.
RecordPtr InventoryDataConnector::DoConvertData(GACHA_TYPE type, int id) {
    switch (type) {
        case GACHA_TYPE::EGG: return DoConvertData(MMonster::Get(id));
        case GACHA_TYPE::EQUIPMENT: return DoConvertData(MEquipment::Get(id));
        case GACHA_TYPE::CARD: return DoConvertData(MCard::Get(id));
    }
    return nullptr;
}

}  // namespace gf
