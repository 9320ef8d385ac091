// The user, the wallet and the item stacks.
#include "data/player/DbHelperPlayer.h"

#include "core/ColorDefine.h"
#include "core/GameMainController.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "features/item/UseItemManager.h"
#include "field/CommonHelper.h"
#include "field/actor/Player.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr int kUserRowId = 1;
constexpr int kUserKeyLength = 32;
constexpr int kFirstPetSlots = 2;
// Lies below the largest 32-bit int, 2,147,483,647, so a capped balance still fits its column.
constexpr int64_t kMostCoins = 2'100'000'000;

bool EggsHatchAtOnce() {
    const auto saves = PlayingDataSaveManager::Instance();
    return saves && saves->pData.EggOn;
}

// The colour follows the rank of the species that the item names, and is the normal one if it
// names none. For a hatched egg, a character at reborn 3 is shown going from 2 to 3, while one at
// 0 gets the format for a new character.
std::string GainLine(SubMenuManager& hud, const MItem& item, int count, const PlayerData* hatched) {
    constexpr int kRareRank = 4;
    const auto species = MMonster::Get(item.charId);
    const bool rare = species && species->rank >= kRareRank;
    const char* color = rare ? ColorDefine::GET_ITEM_RARE : ColorDefine::GET_ITEM_NORMAL;
    if (!hatched) return Format(hud.GetMultipleItemFormat(), color, item.name(), count);
    const int reborn = hatched->tPlayerCharacter->reborn;
    const std::string name = hatched->baseMonsterData->name();
    return Format(reborn > 0 ? hud.GetCharFormat() : hud.GetNewCharFormat(), color, name, reborn - 1, reborn);
}

}  // namespace

DbHelperPlayer::DbHelperPlayer() { InitTUserData(); }

// The user and the item list are read again on the next request, so dropping them costs only a
// reload.
void DbHelperPlayer::DropCaches() {
    userData.reset();
    itList.reset();
    ClearAllPlayerData();
    DropCardLists();
    DropEquipmentLists();
}

void DbHelperPlayer::InitTUserData() {
    // A failed read keeps the user already in memory. Only when there is none either is a new one
    // registered, with an empty name.
    if (auto row = ReadRow<TUserData>(kUserRowId)) userData = std::move(row);
    if (!userData) RegisterUserData("");
}

void DbHelperPlayer::RegisterUserData(const std::string& userName) {
    const TUserData user = {.id = kUserRowId,
                            .userName = userName,
                            .userId = CommonHelper::RandomString(kUserKeyLength),
                            .userKey = CommonHelper::RandomString(kUserKeyLength),
                            .maxPet = kFirstPetSlots};
    // Memory takes the new user only once it is stored, so after a failed write GetCurrentUserData
    // may still return null.
    if (InsertOrUpdate(user, DB_LIST::Player)) userData = std::make_shared<TUserData>(user);
}

std::shared_ptr<TUserData> DbHelperPlayer::GetCurrentUserData() {
    if (!userData) InitTUserData();
    return userData;
}

bool DbHelperPlayer::UpdateName(const std::string& name) {
    // The change is made to a freshly read row, and the reload afterwards brings the cached user
    // in line with what was really stored.
    const bool saved = Update(ReadRow<TUserData>(kUserRowId), [&](TUserData& user) { user.userName = name; });
    InitTUserData();
    return saved;
}

bool DbHelperPlayer::PlusPetSlot() {
    const auto row = ReadRow<TUserData>(kUserRowId);
    // Refuses once the limit is reached; below it, each call adds one slot, such as 2 to 3.
    if (!row || row->maxPet >= kMostPets) return false;
    const bool saved = Update(row, [](TUserData& user) { user.maxPet += 1; });
    InitTUserData();
    return saved;
}

std::shared_ptr<TWallet> DbHelperPlayer::GetWallet(int id) { return ReadRow<TWallet>(id); }

bool DbHelperPlayer::UseCoin(int id, int coin) {
    const auto row = GetWallet(id);
    if (!row || row->coin < coin) return false;
    return Update(row, [&](TWallet& wallet) {
        // The subtraction is done in 64 bits because a negative `coin` pays in: -500 on a balance
        // of 2,099,999,900 would pass the cap and stops at 2,100,000,000.
        wallet.coin = Saturate(Clamp<int64_t>(int64_t{wallet.coin} - coin, 0, kMostCoins));
    });
}

bool DbHelperPlayer::GetGem(int quantity, bool isFree) {
    auto row = GetWallet();
    // The first gems may arrive before there is a wallet, so this starts from a blank one.
    if (!row) row = std::make_shared<TWallet>(TWallet{.id = kWalletId});
    return Update(row, [&](TWallet& wallet) {
        int_& balance = isFree ? wallet.freeGem : wallet.payGem;
        balance = Saturate(int64_t{balance} + quantity);
    });
}

bool DbHelperPlayer::UseGem(int quantity) {
    return Update(GetWallet(), [&](TWallet& wallet) {
        // Free gems go first: with 30 free and 50 paid, spending 45 leaves 0 free and 35 paid.
        const int fromFree = std::min(quantity, wallet.freeGem.value());
        wallet.freeGem -= fromFree;
        wallet.payGem -= quantity - fromFree;
    });
}

void DbHelperPlayer::InitAllItem() {
    Rows<ItemData> stacks;
    for (auto& row :
         PlayerDB().ExecuteQuery<TPlayerItem>("select * from TPlayerItems where isstorage = 0  order by id asc")) {
        // A stack whose item is no longer in the master data is left out of the list, though its
        // row stays in the database.
        if (auto item = MItem::Get(row->itemId)) stacks.push_back(std::make_shared<ItemData>(ItemData{item, row}));
    }
    // Rows come in order of id, so LeftItem finds the stack with the lowest id.
    itList = std::move(stacks);
}

Rows<ItemData> DbHelperPlayer::GetAllItem(std::optional<int> TPlayerItemsId, std::optional<int> itemId) {
    if (!itList) InitAllItem();
    Rows<ItemData> found;
    for (const auto& stack : *itList) {
        if (TPlayerItemsId && stack->tPlayerData->id != *TPlayerItemsId) continue;
        if (!itemId || stack->item->itemId == *itemId) found.push_back(stack);
    }
    // The list is new but its stacks are shared with the cache, and they stay valid after the
    // cache is dropped.
    return found;
}

std::shared_ptr<ItemData> DbHelperPlayer::LeftItem(int itemId) { return FirstOf(GetAllItem({}, itemId)); }

// Counts stacks, not pieces: one stack of 20 counts as 1, while three eggs in rows of their own
// count as 3.
int DbHelperPlayer::CountStockItem(int itemId) { return static_cast<int>(GetAllItem({}, itemId).size()); }

std::shared_ptr<ItemData> DbHelperPlayer::UseItem(int TPlayerItemsId, int useCount) {
    const auto stack = FirstOf(GetAllItem(TPlayerItemsId));
    if (!stack) return nullptr;
    const int count = stack->tPlayerData->count;
    // From a stack of 5, using 6 fails and changes nothing, using 5 deletes the row, and using 2
    // leaves 3.
    if (count <= 0 || count < useCount) return nullptr;
    // `stack` holds its own reference, so the caller can still read the item after the cache and
    // even the row are gone.
    itList.reset();
    const bool saved = count == useCount ? DeleteItem(TPlayerItemsId)
                                         : Update(stack->tPlayerData, [&](TPlayerItem& row) { row.count -= useCount; });
    return saved ? stack : nullptr;
}

bool DbHelperPlayer::DeleteItems(const std::vector<int>& idList) {
    itList.reset();
    return DeleteByIds<TPlayerItem>(DB_LIST::Player, idList);
}

int DbHelperPlayer::AddToStack(const MItem& item, int count) {
    // An egg always gets a new row, so that the id returned stands for that egg and can be hatched
    // by itself.
    const auto stack = item.itemType() == ITEM_TYPE::EGG ? nullptr : LeftItem(item.itemId);
    // Has to follow LeftItem, which fills the cache: dropped any earlier, the cache would be back
    // before the write and miss the new row.
    itList.reset();
    if (!stack) return Insert(TPlayerItem{.itemId = item.itemId, .count = count}, DB_LIST::Player);
    const auto add = [&](TPlayerItem& row) { row.count = Saturate(int64_t{row.count} + count); };
    return Update(stack->tPlayerData, add) ? stack->tPlayerData->id : 0;
}

// Adds the item, hatches it if it is an egg that should open now, and only then tells the field
// and the HUD. Returns the character's id if one hatched, else the stack's id, and 0 for an
// unknown item or a failed commit.
int DbHelperPlayer::GetItem(int itemId, int count, bool showMsg, bool forceOpenEgg) {
    const auto item = MItem::Get(itemId);
    if (!item) return 0;

    // Covers both the new stack and the hatching, so that an egg is not stored without the outcome
    // of opening it.
    Transaction transaction;
    const int stackId = AddToStack(*item, count);
    const bool hatches = stackId > 0 && item->itemType() == ITEM_TYPE::EGG && (forceOpenEgg || EggsHatchAtOnce());
    const std::optional<int> characterId = hatches ? UseItemManager::OpenEgg(stackId) : std::nullopt;
    if (!transaction.Commit()) return 0;

    // Read after the commit, so the messages and the reload below rest on stored data.
    const auto hatched = characterId ? GetPlayerData(*characterId) : nullptr;
    // The player on the field is rebuilt only when the hatched character is the one in use.
    if (hatched && hatched->tPlayerCharacter->isCharEquip()) {
        if (const Ref<Player> player = GameMainController::ReadyPlayer()) player->Reload();
    }
    if (const auto hud = SubMenuManager::Instance()) {
        if (showMsg) hud->ShowLogMessage(GainLine(*hud, *item, count, hatched.get()));
        // The counts on the skill buttons change even when no message is wanted.
        hud->ReloadSkillUIITEMCOUNT();
    }
    return hatched ? *characterId : stackId;
}

}  // namespace gf
