#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "data/db/DbHelper.h"
#include "data/db/Transaction.h"
#include "data/player/EquipmentData.h"
#include "data/player/ItemData.h"
#include "data/player/PlayerData.h"
#include "data/player/SkillData.h"
#include "data/player/TUserData.h"
#include "data/player/TWallet.h"

namespace gf {

/// Everything that the player owns. Each operation is all-or-nothing: when it is refused or a write fails, it answers
/// false, 0 or none. Join several with a Transaction. Lists are in the order of their row ids.
class DbHelperPlayer : public DbHelper<DbHelperPlayer> {
public:
    static constexpr int kMostPets = 4;

    DbHelperPlayer();

    // The user

    /// Reads the user row anew, registering a nameless user when there is none.
    void InitTUserData();
    std::shared_ptr<TUserData> GetCurrentUserData();
    bool UpdateName(const std::string& name);
    bool PlusPetSlot();

    // The wallet

    std::shared_ptr<TWallet> GetWallet(int id = kWalletId);
    /// A negative amount adds coins. False when the balance is too small.
    bool UseCoin(int id, int coin);
    bool GetGem(int quantity, bool isFree);
    /// Free gems go first. The caller has checked the balance.
    bool UseGem(int quantity);

    // Items

    Rows<ItemData> GetAllItem(std::optional<int> TPlayerItemsId = {}, std::optional<int> itemId = {});
    /// The item's first stack.
    std::shared_ptr<ItemData> LeftItem(int itemId);
    /// Counts stacks, not pieces.
    int CountStockItem(int itemId);
    /// None when the stack is too small. A stack that is used up comes back with its old count.
    std::shared_ptr<ItemData> UseItem(int TPlayerItemsId, int useCount);
    bool DeleteItem(int id) { return DeleteItems({id}); }
    bool DeleteItems(const std::vector<int>& idList);
    /// Adds pieces and gives their stack's row id, or the character's when an egg hatched at once.
    int GetItem(int itemId, int count, bool showMsg, bool forceOpenEgg = false);

    // Characters

    std::shared_ptr<PlayerData> GetPlayerData(int tPlayerId);
    Rows<PlayerData> GetAllPlayerData();
    void ClearAllPlayerData() { playerDataList.reset(); }
    /// The main character, read anew at each call.
    std::shared_ptr<PlayerData> GetCurrentPlayerData();
    std::shared_ptr<PlayerData> GetEquippingPlayerData() { return GetCurrentPlayerData(); }
    /// 0 without a main character.
    int GetCurrentEquippingPlayerLevel();

    /// Grants a species, or one more rebirth when it is owned, and gives the row id.
    std::optional<int> GetCharacter(int monsterId);
    bool EquipCharacter(int TplayerCharacterId);
    /// Toggles the role and tells whether the character has become a pet. With no slot free, the first pet leaves.
    bool EquipPet(int TplayerCharacterId);
    /// Takes everything off and makes the first character the main one.
    bool ResetData();

    /// Brings `tp` up to date, spends points on one of its stats and saves it.
    bool AddTPlayerStatusData(const std::shared_ptr<TPlayerCharacter>& tp, int plusCount, STATUS_POINT parameter);
    bool AddStatusPointByTplayerID(int tplayerId, int addCount);
    /// From the top level back to level 1.
    bool RebirthCharacter(int TplayerCharacterId);

    int GetExSkillOnSlot(int TplayerCharacterId, int slot);
    /// Pays in hero cards.
    bool BuyExtraSkill(int TplayerCharacterId, int passiveId, int slot);
    bool DeleteExtraSkill(int TplayerCharacterId, int slot);

    /// Refuses a member of the party.
    bool DeleteCharacter(int tcharId);
    /// Whatever their roles.
    bool DeleteCharacters(const std::vector<int>& idList);

    /// None for an empty slot, and for one not yet open unless `showAllData` is set.
    std::shared_ptr<SkillData> GetCharacterPassiveSkillByLevel(int lv, const PlayerData& pData, bool showAllData);
    Rows<SkillData> GetCharacterPassiveSkill(const PlayerData& pData, bool showAllData = false);
    Rows<SkillData> GetCurrentEquipCharacterPassiveSkill();
    /// The abilities of the species of the main character and the pets, summed.
    std::shared_ptr<MPassiveSkill> GetPartySumPassive();

    // Cards

    /// Grants a card and gives its row id.
    int GetCard(int cardId, bool showMsg);
    bool DeleteCard(int TplayerCardId) { return DeleteCards({TplayerCardId}); }
    bool DeleteCards(const std::vector<int>& idList);
    bool CardLevelUp(int TPlayerCardId);
    /// Uses up the material, one rank-up item and coins. Tells the player what is lacking.
    bool CardRankup(int baseTplayerCardId, int materialTplayerCardId);
    /// Read anew at each call.
    std::shared_ptr<SkillData> GetSkillDataByTPlayerCardtId(int id);
    Rows<SkillData> GetAllCard();
    /// The cards in the decks.
    Rows<SkillData> GetEquippingSkill();
    /// When the card's deck is full, its first card leaves.
    bool EquipCard(int TplayerCardId, bool eq);

    // Equipment

    /// Grants a piece and gives its row id.
    int GetEquipment(int equipmentId, bool showMsg);
    bool DeleteEquipment(int TEquipmentId) { return DeleteEquipments({TEquipmentId}); }
    bool DeleteEquipments(const std::vector<int>& idList);
    bool EquipmentLevelUp(int TplayerEquipmentId);
    bool EquipmentRankup(int baseTplayerEquipmentId, int materialTplayerEquipmentId);
    /// Read anew at each call.
    std::shared_ptr<EquipmentData> GetEquipmentDataByTPlayerEquipmentId(int id);
    Rows<EquipmentData> GetAllEquipment();
    /// May hold pieces without a master row.
    Rows<EquipmentData> GetEquippingEquipment();
    /// Puts a piece on, in place of the first of its kind when there is no room, or takes it off.
    bool Equip(int TplayerEquipmentId, bool showMsg);

private:
    template <class Row>
    static std::shared_ptr<Row> ReadRow(int id) {
        return PlayerDB().QueryFirst<Row>("select * from " + TableName<Row>() + " where id = ?", {id});
    }

    /// Saves the row as `change` leaves it. The object itself changes only when that succeeds.
    template <class Row, class Change>
    static bool Update(const std::shared_ptr<Row>& row, Change change) {
        if (!row) return false;
        Row changed = *row;
        change(changed);
        if (!InsertOrUpdate(changed, DB_LIST::Player)) return false;
        *row = std::move(changed);
        return true;
    }

    template <class Change>
    bool UpdateCharacter(const std::shared_ptr<TPlayerCharacter>& row, Change change);
    template <class View>
    bool Rankup(const View& base, const View& material, int price);

    void DropCaches() override;
    void DropCardLists();
    void DropEquipmentLists();
    void RegisterUserData(const std::string& userName);
    void InitAllItem();
    int AddToStack(const MItem& item, int count);
    bool SetRole(const std::shared_ptr<TPlayerCharacter>& row, int role);
    void EquipCardChangeData(int TplayerCardId, bool eq);
    void EquipChangeData(int rplayerEq, bool eq);

    // Each is read at its first use and dropped by the writes that outdate it.
    std::shared_ptr<TUserData> userData;
    std::optional<Rows<ItemData>> itList;
    std::optional<Rows<PlayerData>> playerDataList;
    std::optional<Rows<SkillData>> allC, eqingSkill;
    std::optional<Rows<EquipmentData>> allEq, eqingEq;
};

}  // namespace gf
