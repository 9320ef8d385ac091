/*
 * Answers what the inventory screens ask about a record: its wording, icons, count, price and
 * where it may be dragged. Two things steer the answers: inventoryType says how the record is
 * being used, and the data pointers say what it holds. A shop record, for instance, has type SHOP
 * but holds an item or equipment, so names and frames go by the pointers, while prices and drop
 * rules go by the type. Methods that go by the type read the matching pointer without a check, so
 * the type must be set to suit the data.
 */
#include "inventory/InventoryDataUI.h"

#include "core/ExClass.h"
#include "data/gift/TUserGift.h"
#include "data/master/MActiveSkill.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/EquipmentData.h"
#include "data/player/ItemData.h"
#include "data/player/PlayerData.h"
#include "data/player/SkillData.h"
#include "data/player/TPlayerItem.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

constexpr float kResaleShare = 0.8f;
// Also the price of any type that has no rule of its own in SellPrice.
constexpr int kScrapPrice = 10;
constexpr RankTable<float> kCardPrices = {10, 100, 1000, 5000, 30000, 100000};
constexpr RankTable<float> kCharacterPrices = {1000, 3000, 7000, 20000, 100000, 1000000};

bool IsEquipment(const InventoryDataUI& record) {
    return record.inventoryType == EQUIPMENT || record.inventoryType == LIBEQ;
}
bool IsCharacter(const InventoryDataUI& record) {
    return record.inventoryType == CHARACTER || record.inventoryType == LIBCHAR;
}
bool IsCard(const InventoryDataUI& record) {
    return record.inventoryType == CARD || record.inventoryType == SKILL || record.inventoryType == LIBCARD;
}
// Leaves out SKILL and the library types, although they hold the same kinds of data.
bool IsOwnedGear(const InventoryDataUI& record) {
    return record.inventoryType == EQUIPMENT || record.inventoryType == CARD;
}
bool IsUsableItem(const InventoryDataUI& record) {
    // The type test comes first because only ITEM records are sure to hold itemData here.
    return record.inventoryType == ITEM && record.itemData->item->itemType() != ITEM_TYPE::MATERIAL;
}

// Points into the player's row itself, so SetReborn changes the shared row and not a copy. Null
// means that the type has no rebirths: reborn then reads 0 and SetReborn does nothing.
int_* RebirthsOf(const InventoryDataUI& record) {
    if (IsEquipment(record)) return &record.eqData->tPlayerData->reborn;
    if (IsCard(record)) return &record.cardData->tPlayerData->reborn;
    if (IsCharacter(record)) return &record.playerData->tPlayerCharacter->reborn;
    return nullptr;
}

/// The name or the description of whichever master row it holds.
std::string Wording(const InventoryDataUI& record, std::string (ModelBase::*text)() const) {
    // Goes by the data held, not by the type, so shop records find their wording too. Gifts and
    // news hold none of these rows and give an empty text.
    const ModelBase* row = nullptr;
    if (record.eqData) {
        row = record.eqData->equipment.get();
    } else if (record.cardData) {
        row = record.cardData->cardData.get();
    } else if (record.itemData) {
        row = record.itemData->item.get();
    } else if (record.playerData) {
        row = record.playerData->baseMonsterData.get();
    }
    return row ? (row->*text)() : "";
}

int GiftRank(const TUserGift& gift) {
    if (gift.GiftType() == GIFT_TYPE::EQUIPMENT) {
        if (const auto piece = MEquipment::Get(gift.targetId)) return piece->rank;
    } else if (gift.GiftType() == GIFT_TYPE::CARD) {
        if (const auto card = MCard::Get(gift.targetId)) return card->rank;
    }
    // Other gifts, and those whose target has no master row, get the lowest frame.
    return 1;
}

int FrameRank(const InventoryDataUI& record) {
    if (record.cardData) return record.cardData->GetRank();
    if (record.eqData) return record.eqData->GetRank();
    if (record.playerData) return record.playerData->baseMonsterData->rank;
    return record.giftData ? GiftRank(*record.giftData) : 1;
}

int PriceByRank(const RankTable<float>& prices, int rank, float copies) {
    // A rank without an entry falls back to the scrap price, which is not multiplied by the
    // copies.
    const std::optional<float> price = AtRank(prices, rank);
    return price ? ExClass::ToMaxInGameInt(copies * *price) : kScrapPrice;
}

}  // namespace

bool InventoryDataUI::isViewMode() const {
    // Library records are view-only whatever the flag says.
    return _isViewMode || inventoryType == LIBEQ || inventoryType == LIBCARD || inventoryType == LIBCHAR;
}

int InventoryDataUI::reborn() const {
    const int_* rebirths = RebirthsOf(*this);
    return rebirths ? rebirths->value() : 0;
}

void InventoryDataUI::SetReborn(int value) {
    if (int_* rebirths = RebirthsOf(*this)) *rebirths = value;
}

int InventoryDataUI::count() const {
    if (inventoryType == ITEM) return itemData->tPlayerData->count;
    // A shop offer counts as 0, as none of it is owned yet; other types stand for a single thing.
    return inventoryType == SHOP ? 0 : 1;
}

void InventoryDataUI::SetCount(int value) {
    // Ignored for other types, whose count is fixed.
    if (inventoryType == ITEM) itemData->tPlayerData->count = value;
}

bool InventoryDataUI::IsEquip() const {
    if (IsCard(*this)) return cardData->GetIsEquip();
    if (IsEquipment(*this)) return eqData->GetIsEquip();
    return IsCharacter(*this) && playerData->tPlayerCharacter->isEquipCharOrPet();
}

std::string InventoryDataUI::GetName() const {
    if (inventoryType != SKILL) return Wording(*this, &ModelBase::name);
    // The active skill's name comes first and the passive one's goes on a second line. A card with
    // only a passive skill therefore starts with a line break.
    return (cardData->activeSkill ? cardData->activeSkill->name() : "") +
           (cardData->passiveSkill ? "\n" + cardData->passiveSkill->name() : "");
}

std::string InventoryDataUI::GetDetail() const {
    if (inventoryType != SKILL) return Wording(*this, &ModelBase::detail);
    // The comma is there even when one of the skills is missing.
    return (cardData->activeSkill ? cardData->activeSkill->detail() : "") + "," +
           (cardData->passiveSkill ? cardData->passiveSkill->detail() : "");
}

SpritePtr InventoryDataUI::GetFrameIcon() const {
    return SpriteStore::Instance()->GetUiSprite("iconframe", FrameRank(*this));
}

SpritePtr InventoryDataUI::GetElementIcon() const {
    if (cardData) return cardData->GetElementIcon();
    // Equipment, items, gifts and news have no element and give null.
    return playerData ? SpriteStore::Instance()->GetElementIconSprite(playerData->baseMonsterData->Element()) : nullptr;
}

// The record is taken by value, so the routine keeps its data alive while it waits for a load.
Routine InventoryDataUI::LoadIcon(InventoryDataUI record, std::function<void(SpritePtr)> res) {
    // Shared, since a load may still answer after this routine has been stopped.
    const auto icon = std::make_shared<SpritePtr>();
    const auto keep = [icon](SpritePtr loaded) { *icon = std::move(loaded); };
    if (record.playerData) {
        co_await record.playerData->baseMonsterData->GetIcon(keep);
    } else if (record.inventoryType == SKILL) {
        co_await SpriteStore::Instance()->GetSkillSprite(record.cardData->cardData->activeSkillId, keep);
    } else if (record.eqData) {
        keep(record.eqData->GetTargetItemSprite());
    } else if (record.cardData) {
        keep(record.cardData->GetTargetItemSprite());
    } else if (record.itemData) {
        keep(record.itemData->item->GetSprite());
    } else if (record.giftData) {
        keep(record.giftData->IconSprite());
    }
    // Called once the load is over, with null if nothing was loaded.
    res(*icon);
}

int InventoryDataUI::SellPrice() const {
    // Each rebirth counts as one more copy, so a thing reborn twice sells as three.
    const float copies = reborn() + 1.f;
    switch (inventoryType) {
        // With a coin of 500 and one rebirth: 500 * 0.8 * 2 = 800.
        case EQUIPMENT: return ExClass::ToMaxInGameInt(eqData->equipment->coin * kResaleShare * copies);
        // A table price of 1000 with two rebirths gives 3 * 1000 = 3000.
        case CARD: return PriceByRank(kCardPrices, cardData->GetRank(), copies);
        case CHARACTER: return PriceByRank(kCharacterPrices, playerData->baseMonsterData->rank, copies);
        // Sold as a whole stack: 3 items with a coin of 50 give 50 * 0.8 * 3 = 120.
        case ITEM: return ExClass::ToMaxInGameInt(itemData->item->coin * kResaleShare * count());
        default: return kScrapPrice;
    }
}

bool InventoryDataUI::IsDragAble() const {
    return IsOwnedGear(*this) || inventoryType == CHARACTER || inventoryType == SKILL || IsUsableItem(*this);
}

// Accepts gear that is not worn yet, the opposite of IsContentDrop, so a piece of gear fits just
// one of the two.
bool InventoryDataUI::IsNormalDrop() const { return IsOwnedGear(*this) ? !IsEquip() : IsUsableItem(*this); }

bool InventoryDataUI::IsContentDrop() const {
    if (IsOwnedGear(*this)) return IsEquip();
    // Among characters only the pet qualifies; the main character does not.
    return inventoryType == CHARACTER && playerData->tPlayerCharacter->isPetEquip();
}

bool InventoryDataUI::IsMainCharDrop() const {
    // The current pet is accepted here, since only the main character itself is ruled out.
    return inventoryType == CHARACTER && !playerData->tPlayerCharacter->isCharEquip();
}

// Stricter than IsMainCharDrop: IsEquip covers both the main character and the pet, so neither can
// be dropped.
bool InventoryDataUI::IsPetDrop() const { return inventoryType == CHARACTER && !IsEquip(); }

bool InventoryDataUI::IsQuickDrop() const {
    // Cards qualify only as SKILL records, not as CARD, and equipment qualifies whether worn or
    // not.
    return inventoryType == EQUIPMENT || inventoryType == SKILL || IsUsableItem(*this);
}

}  // namespace gf
