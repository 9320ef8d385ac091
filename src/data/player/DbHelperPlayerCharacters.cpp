// The characters and the party.
#include "core/Define.h"
#include "core/GameMainController.h"
#include "data/player/CharacterStat.h"
#include "data/player/DbHelperPlayer.h"
#include "rules/PlayingData.h"

namespace gf {
namespace {

constexpr int kFirstStat = 20;
constexpr int kFirstLuck = 1;
constexpr int kFirstStatusPoints = 50;
/// A species' own passives count as this many ranks below the species.
constexpr int kPassiveRankDrop = ToInt(Define::MAX_EQUIP_RANK * 0.5f);

// Of the stats, only `def` is taken from the species. The role is not set here and keeps the
// default of TPlayerCharacter.
TPlayerCharacter NewCharacter(const MMonster& species) {
    TPlayerCharacter row;
    row.baseMonsterId = species.id;
    row.level = row.hp = row.sp = 1;
    row.def = species.def;
    row.Str = row.Dex = row.Agi = row.Vit = row.Int = kFirstStat;
    row.Luk = kFirstLuck;
    row.statusPoint = kFirstStatusPoints;
    return row;
}

/// None without a row or without its species.
std::shared_ptr<PlayerData> ViewOf(const std::shared_ptr<TPlayerCharacter>& row) {
    const auto species = row ? MMonster::Get(row->baseMonsterId) : nullptr;
    return species ? std::make_shared<PlayerData>(PlayerData{row, species}) : nullptr;
}

// The order by id matters to the callers: FirstOf then picks the lowest row id, both for the main
// character and for the pet that has to leave.
Rows<TPlayerCharacter> ReadByRole(int role) {
    return Repository::PlayerDB().ExecuteQuery<TPlayerCharacter>(
        "select * from TPlayerCharacters where isEquip = ? order by id asc", {role});
}

}  // namespace

// The row changed here can be another object than the one in `playerDataList`, so the list is
// dropped, even when the save fails. A null row gives false, which lets callers pass on ReadRow's
// result unchecked.
template <class Change>
bool DbHelperPlayer::UpdateCharacter(const std::shared_ptr<TPlayerCharacter>& row, Change change) {
    const bool saved = Update(row, change);
    ClearAllPlayerData();
    return saved;
}

std::shared_ptr<PlayerData> DbHelperPlayer::GetPlayerData(int tPlayerId) {
    return ViewOf(ReadRow<TPlayerCharacter>(tPlayerId));
}

// Characters whose species has no master row are left out. The caller gets a copy of the list, but
// the views in it are shared with the cache.
Rows<PlayerData> DbHelperPlayer::GetAllPlayerData() {
    if (!playerDataList) {
        Rows<PlayerData> views;
        for (const auto& row :
             PlayerDB().ExecuteQuery<TPlayerCharacter>("select * from TPlayerCharacters order by id")) {
            if (auto view = ViewOf(row)) views.push_back(std::move(view));
        }
        playerDataList = std::move(views);
    }
    return *playerDataList;
}

std::shared_ptr<PlayerData> DbHelperPlayer::GetCurrentPlayerData() {
    return ViewOf(FirstOf(ReadByRole(TPlayerCharacter::kMain)));
}

// Needs only the row, so it gives the level even when the species is missing and
// GetCurrentPlayerData gives none.
int DbHelperPlayer::GetCurrentEquippingPlayerLevel() {
    const auto main = FirstOf(ReadByRole(TPlayerCharacter::kMain));
    return main ? main->level.value() : 0;
}

// A second grant of the same species adds no row: it raises `reborn` on the newest row owned, so 0
// becomes 1 and the same id comes back. Insert's 0 for a failed write is turned into none.
std::optional<int> DbHelperPlayer::GetCharacter(int monsterId) {
    const auto species = MMonster::Get(monsterId);
    if (!species) return std::nullopt;
    const auto owned = PlayerDB().QueryFirst<TPlayerCharacter>(
        "select * from TPlayerCharacters where baseMonsterId = ? order by id desc", {monsterId});
    if (!owned) {
        ClearAllPlayerData();
        const int id = Insert(NewCharacter(*species), DB_LIST::Player);
        return id == 0 ? std::nullopt : std::optional(id);
    }
    if (!UpdateCharacter(owned, [](TPlayerCharacter& row) { row.reborn += 1; })) return std::nullopt;
    if (owned->isCharEquip() && GameMainController::ReadyPlayer()) PlayingData::Instance()->UpdatePlayingAfterReborn();
    return owned->id;
}

bool DbHelperPlayer::SetRole(const std::shared_ptr<TPlayerCharacter>& row, int role) {
    return UpdateCharacter(row, [role](TPlayerCharacter& changed) { changed.isEquip = role; });
}

bool DbHelperPlayer::EquipCharacter(int TplayerCharacterId) {
    const auto chosen = ReadRow<TPlayerCharacter>(TplayerCharacterId);
    if (!chosen) return false;
    Transaction transaction;
    // The old main character must rest before the new one is set. The other way round, `chosen`
    // would be among the rows read as main and be sent to rest too. Choosing the present main
    // character also works, because `chosen` was read earlier and is saved after it.
    for (const auto& main : ReadByRole(TPlayerCharacter::kMain)) SetRole(main, TPlayerCharacter::kResting);
    SetRole(chosen, TPlayerCharacter::kMain);
    return transaction.Commit();
}

bool DbHelperPlayer::EquipPet(int TplayerCharacterId) {
    const auto chosen = ReadRow<TPlayerCharacter>(TplayerCharacterId);
    const auto user = GetCurrentUserData();
    // The party cannot do without its main character.
    if (!chosen || !user || chosen->isCharEquip()) return false;
    if (chosen->isPetEquip()) {
        // False is also the answer when a pet is sent to rest as asked, so a caller cannot take it
        // for a failure.
        SetRole(chosen, TPlayerCharacter::kResting);
        return false;
    }
    Transaction transaction;
    const Rows<TPlayerCharacter> pets = ReadByRole(TPlayerCharacter::kPet);
    // With `maxPet` 2 and pets 3 and 8, adding 12 sends 3 to rest and leaves 8 and 12.
    if (std::ssize(pets) >= user->maxPet) SetRole(FirstOf(pets), TPlayerCharacter::kResting);
    SetRole(chosen, TPlayerCharacter::kPet);
    return transaction.Commit();
}

bool DbHelperPlayer::ResetData() {
    Transaction transaction;
    Execute(DB_LIST::Player, "update TPlayerEquipments set isEquip = 0");
    Execute(DB_LIST::Player, "update TPlayerCards set isEquip = 0");
    // The comparison gives 1 for the lowest id and 0 for the others, so one statement clears the
    // old roles and names the main character: of ids 4, 7 and 9, only 4 gets 1.
    Execute(DB_LIST::Player, "update TPlayerCharacters set isEquip = (id = (select min(id) from TPlayerCharacters))");
    DropCaches();
    return transaction.Commit();
}

bool DbHelperPlayer::AddTPlayerStatusData(const std::shared_ptr<TPlayerCharacter>& tp, int plusCount,
                                          STATUS_POINT parameter) {
    const auto stored = tp ? ReadRow<TPlayerCharacter>(tp->id) : nullptr;
    if (!stored) return false;
    // A menu's copy may be older than the last gain of experience, which saving it would undo.
    *tp = *stored;
    // `tp` is already refreshed when this refuses, so the caller's copy holds the stored balance.
    if (tp->statusPoint < plusCount) return false;
    return UpdateCharacter(tp, [&](TPlayerCharacter& row) {
        row.statusPoint -= plusCount;
        int_& stat = StatOf(row, parameter);
        // The sum is made in 64 bits, so it cannot wrap before it is cut to MAX_HPSP.
        stat = std::min(Define::MAX_HPSP, Saturate(int64_t{stat} + plusCount));
    });
}

bool DbHelperPlayer::AddStatusPointByTplayerID(int tplayerId, int addCount) {
    return UpdateCharacter(ReadRow<TPlayerCharacter>(tplayerId), [&](TPlayerCharacter& row) {
        row.statusPoint = Saturate(int64_t{row.statusPoint} + addCount);
    });
}

// Stats, status points and `reborn` stay as they are; `reborn` counts repeated grants in
// GetCharacter, not this return to level 1.
bool DbHelperPlayer::RebirthCharacter(int TplayerCharacterId) {
    const auto character = ReadRow<TPlayerCharacter>(TplayerCharacterId);
    if (!character || character->level < Define::MAX_CHAR_LEVEL) return false;
    return UpdateCharacter(character, [](TPlayerCharacter& row) {
        row.level = 1;
        row.exp = 0;
    });
}

// 0 stands for an unknown character as well as for an empty slot.
int DbHelperPlayer::GetExSkillOnSlot(int TplayerCharacterId, int slot) {
    const auto character = ReadRow<TPlayerCharacter>(TplayerCharacterId);
    return character ? character->GetExSkillIdAtSlot(slot) : 0;
}

bool DbHelperPlayer::BuyExtraSkill(int TplayerCharacterId, int passiveId, int slot) {
    const auto character = ReadRow<TPlayerCharacter>(TplayerCharacterId);
    const auto heroCards = LeftItem(static_cast<int>(MVP_CARD::HEROCARD));
    const auto skill = MPassiveSkill::Get(passiveId);
    if (!character || !heroCards || !skill || !TPlayerCharacter::IsExSlot(slot)) return false;
    // The first stack alone must cover the price: with stacks of 20 and 20, a price of 30 is
    // refused. So is a skill with a price of 0 or less.
    if (skill->price <= 0 || heroCards->tPlayerData->count < skill->price) return false;
    Transaction transaction;
    UpdateCharacter(character, [&](TPlayerCharacter& row) { row.AddSkill(passiveId, slot); });
    UseItem(heroCards->tPlayerData->id, skill->price);
    return transaction.Commit();
}

bool DbHelperPlayer::DeleteExtraSkill(int TplayerCharacterId, int slot) {
    const auto character = ReadRow<TPlayerCharacter>(TplayerCharacterId);
    if (!character || !TPlayerCharacter::IsExSlot(slot) || character->GetExSkillIdAtSlot(slot) == 0) return false;
    return UpdateCharacter(character, [&](TPlayerCharacter& row) { row.RemoveSkill(slot); });
}

// The role is read from the database, not from the cached list. DeleteCharacters makes no such
// check, so code that must keep the party whole has to come through here.
bool DbHelperPlayer::DeleteCharacter(int tcharId) {
    const auto character = ReadRow<TPlayerCharacter>(tcharId);
    return character && character->isNotEquip() && DeleteCharacters({tcharId});
}

bool DbHelperPlayer::DeleteCharacters(const std::vector<int>& idList) {
    ClearAllPlayerData();
    return DeleteByIds<TPlayerCharacter>(DB_LIST::Player, idList);
}

// `lv` is a slot number from 1 to kPassiveSlots, not a character level. Slots above kSpeciesSlots
// keep the level and rank that GetSkillDataFromPassiveId gave them.
std::shared_ptr<SkillData> DbHelperPlayer::GetCharacterPassiveSkillByLevel(int lv, const PlayerData& pData,
                                                                           bool showAllData) {
    const int passiveId = pData.GetPassiveSkillId(lv);
    if (passiveId == 0 || !(showAllData || pData.IsSkillActive(lv))) return nullptr;
    const auto view = MPassiveSkill::GetSkillDataFromPassiveId(passiveId);
    // A slot that needs 3 rebirths shows level 3 on a character with 1, and level 5 on one with 5.
    if (lv <= PlayerData::kSpeciesSlots) {
        // A slot that is not open yet shows the level that it will open with.
        view->tPlayerData->level = std::max(pData.tPlayerCharacter->reborn.value(), pData.GetRequireReborn(lv));
        view->overrideRank = pData.baseMonsterData->rank - kPassiveRankDrop;
    }
    return view;
}

Rows<SkillData> DbHelperPlayer::GetCharacterPassiveSkill(const PlayerData& pData, bool showAllData) {
    Rows<SkillData> views;
    for (int lv = 1; lv <= PlayerData::kPassiveSlots; ++lv) {
        if (auto view = GetCharacterPassiveSkillByLevel(lv, pData, showAllData)) views.push_back(std::move(view));
    }
    return views;
}

Rows<SkillData> DbHelperPlayer::GetCurrentEquipCharacterPassiveSkill() {
    const auto main = GetEquippingPlayerData();
    return main ? GetCharacterPassiveSkill(*main) : Rows<SkillData>();
}

// Only the species' own values count, not the skills in the extra slots. InitAbility comes first,
// since AddValue adds to what is there. The cached list will do, because SetRole drops it at each
// change of role.
std::shared_ptr<MPassiveSkill> DbHelperPlayer::GetPartySumPassive() {
    const auto sum = std::make_shared<MPassiveSkill>();
    sum->InitAbility();
    for (const auto& member : GetAllPlayerData()) {
        if (member->tPlayerCharacter->isNotEquip()) continue;
        for (const PASSIVE_TYPE type : EnumValues<PASSIVE_TYPE>()) {
            sum->AddValue(type, member->baseMonsterData->GetValue(type));
        }
    }
    return sum;
}

}  // namespace gf
