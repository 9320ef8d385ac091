// The cards and the equipment.
#include <fmt/format.h>

#include "core/ColorDefine.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/CommonMenuHelper.h"
#include "engine/base/Format.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "rules/PlayingData.h"
#include "rules/upgrade/CardMenuHelper.h"
#include "rules/upgrade/EquipmentMenuHelper.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr size_t kCardsPerDeck = 3;
constexpr std::string_view kNotInStorage = "isstorage = 0";
constexpr std::string_view kEquipped = "isEquip = 1";

// The type of row behind a view, taken from its pointer `tPlayerData`: TPlayerCard for SkillData,
// TPlayerEquipment for EquipmentData.
template <class View>
using RowOf = typename decltype(View::tPlayerData)::element_type;

// `condition` goes into the query as it stands, so it must be fixed SQL text like the constants
// above. The order by id lets Displaced take the front as the lowest id.
template <class View>
Rows<View> ReadViews(std::string_view condition) {
    const std::string query =
        fmt::format("select * from {} where {} order by id asc", TableName<RowOf<View>>(), condition);
    Rows<View> views;
    for (auto& row : Repository::PlayerDB().ExecuteQuery<RowOf<View>>(query))
        views.push_back(std::make_shared<View>(row));
    return views;
}

/// Leaves out the views whose `master` member is none.
template <class View, class Master>
Rows<View> WithMaster(Rows<View> views, Master master) {
    std::erase_if(views, [&](const auto& view) { return !std::invoke(master, view); });
    return views;
}

template <class View>
std::shared_ptr<View> FindById(const Rows<View>& views, int id) {
    const auto found = std::ranges::find(views, id, &View::GetTPlayerDataID);
    return found == views.end() ? nullptr : *found;
}

/// The row id of what must leave `equipped` to make room for `newcomer`.
template <class View>
std::optional<int> Displaced(Rows<View> equipped, const View& newcomer, size_t places) {
    // `equipped` is a copy, so this erasing leaves the cached list whole. With 3 places and cards
    // 4, 9 and 11 of the newcomer's type, 4 has to leave; with only 4 and 9, none does. `places`
    // must be at least 1, or front() could be called on an empty list.
    std::erase_if(equipped, [&](const auto& view) { return view->GetTargetType() != newcomer.GetTargetType(); });
    return equipped.size() >= places ? std::optional(equipped.front()->GetTPlayerDataID()) : std::nullopt;
}

size_t PlacesFor(EQUIPMENT_TYPE type) {
    switch (type) {
        case EQUIPMENT_TYPE::WEAPON:
        case EQUIPMENT_TYPE::HAT:
        case EQUIPMENT_TYPE::BODY:
        case EQUIPMENT_TYPE::GUARD: return 1;
        case EQUIPMENT_TYPE::ACCESSORY: return 2;
        // No list grows this long, so a piece of another type pushes nothing out.
        default: return std::numeric_limits<size_t>::max();
    }
}

void LogGain(const std::string& name, int rank) {
    constexpr int kRareRank = 4;
    const char* color = rank >= kRareRank ? ColorDefine::GET_ITEM_RARE : ColorDefine::GET_ITEM_NORMAL;
    if (const auto hud = SubMenuManager::Instance()) hud->ShowLogMessage(Format(hud->GetItemFormat(), color, name));
}

}  // namespace

// Shared by cards and equipment. The checks come before the transaction, so a refusal writes
// nothing. The caller passes views that were just read, because Update saves the whole base row,
// and drops the cached lists afterwards.
template <class View>
bool DbHelperPlayer::Rankup(const View& base, const View& material, int price) {
    const auto needed = base.GetRebornItem();
    // One row cannot be both, as the material is deleted at the end.
    if (!needed || base.GetTPlayerDataID() == material.GetTPlayerDataID()) return false;
    const auto stack = LeftItem(needed->itemId);
    if (!stack || stack->tPlayerData->count <= 0) {
        if (GlobalMenuManager::Instance()) CommonMenuHelper::OfferItemShop(*needed);
        return false;
    }
    if (const auto wallet = GetWallet(); !wallet || wallet->coin < price) {
        if (const auto overlays = GlobalMenuManager::Instance()) overlays->ShowNotEnoughAlert(MTEXT_NUM::UI_Coin);
        return false;
    }

    Transaction transaction;
    // None of these results is checked on its own; Commit answers for them together, so the price
    // is not lost when a later write fails.
    UseCoin(kWalletId, price);
    UseItem(stack->tPlayerData->id, 1);
    Update(base.tPlayerData, [&](UpgradableRow& row) {
        // The material brings its own rebirths plus one for itself: base 2 and material 1 give 4,
        // unless GetMaxReborn is lower.
        row.reborn = std::min(base.GetMaxReborn(), Saturate(int64_t{row.reborn} + material.GetReborn() + 1));
        row.level = 0;
    });
    DeleteByIds<RowOf<View>>(DB_LIST::Player, {material.GetTPlayerDataID()});
    return transaction.Commit();
}

void DbHelperPlayer::DropCardLists() {
    allC.reset();
    eqingSkill.reset();
}

int DbHelperPlayer::GetCard(int cardId, bool showMsg) {
    TPlayerCard row;
    row.cardId = cardId;
    DropCardLists();
    const int id = Insert(row, DB_LIST::Player);
    // A card id without a master row has no name or rank to show.
    if (id != 0 && showMsg && row.CardData()) {
        LogGain(row.CardData()->name(), row.CardData()->rank);
    }
    return id;
}

bool DbHelperPlayer::DeleteCards(const std::vector<int>& idList) {
    DropCardLists();
    return DeleteByIds<TPlayerCard>(DB_LIST::Player, idList);
}

bool DbHelperPlayer::CardLevelUp(int TPlayerCardId) {
    // Only the level goes up: no coins are taken and no top level is compared here.
    DropCardLists();
    return Update(ReadRow<TPlayerCard>(TPlayerCardId), [](TPlayerCard& row) { row.level += 1; });
}

bool DbHelperPlayer::CardRankup(int baseTplayerCardId, int materialTplayerCardId) {
    const auto base = GetSkillDataByTPlayerCardtId(baseTplayerCardId);
    const auto material = GetSkillDataByTPlayerCardtId(materialTplayerCardId);
    // The price is worked out only when both rows exist. The lists are dropped after the rank-up
    // because it works past them, and they would go on holding the used material.
    const bool done = base && material && Rankup(*base, *material, CardMenuHelper::GetRebornMoney(*base));
    DropCardLists();
    return done;
}

std::shared_ptr<SkillData> DbHelperPlayer::GetSkillDataByTPlayerCardtId(int id) {
    const auto row = ReadRow<TPlayerCard>(id);
    return row ? std::make_shared<SkillData>(row) : nullptr;
}

Rows<SkillData> DbHelperPlayer::GetAllCard() {
    if (!allC) allC = WithMaster(ReadViews<SkillData>(kNotInStorage), &SkillData::cardData);
    return *allC;
}

Rows<SkillData> DbHelperPlayer::GetEquippingSkill() {
    if (!eqingSkill) eqingSkill = WithMaster(ReadViews<SkillData>(kEquipped), &SkillData::cardData);
    return *eqingSkill;
}

bool DbHelperPlayer::EquipCard(int TplayerCardId, bool eq) {
    const auto card = FindById(GetAllCard(), TplayerCardId);
    if (!card) return false;
    // A card that is in its deck already needs no room made for it.
    if (card->GetIsEquip() == eq) return true;
    Transaction transaction;
    // Room is made only when a card goes in. The deck is read before any change, so the newcomer
    // is not counted in it.
    if (const auto leaving = eq ? Displaced(GetEquippingSkill(), *card, kCardsPerDeck) : std::nullopt) {
        EquipCardChangeData(*leaving, false);
    }
    EquipCardChangeData(TplayerCardId, eq);
    return transaction.Commit();
}

// Changes the row object that `allC` itself holds, so that list stays right and need not be read
// again. `eqingSkill` comes from its own query and now has the wrong members, so it is dropped.
void DbHelperPlayer::EquipCardChangeData(int TplayerCardId, bool eq) {
    if (const auto card = FindById(GetAllCard(), TplayerCardId)) {
        Update(card->tPlayerData, [eq](TPlayerCard& row) { row.isEquip = eq; });
    }
    eqingSkill.reset();
}

void DbHelperPlayer::DropEquipmentLists() {
    allEq.reset();
    eqingEq.reset();
}

int DbHelperPlayer::GetEquipment(int equipmentId, bool showMsg) {
    TPlayerEquipment row;
    row.equipmentId = equipmentId;
    // An id without a master row is refused before anything is written.
    if (!row.equipment()) return 0;
    DropEquipmentLists();
    const int id = Insert(row, DB_LIST::Player);
    if (id != 0 && showMsg) {
        LogGain(row.equipment()->name(), row.equipment()->rank);
    }
    return id;
}

bool DbHelperPlayer::DeleteEquipments(const std::vector<int>& idList) {
    DropEquipmentLists();
    return DeleteByIds<TPlayerEquipment>(DB_LIST::Player, idList);
}

bool DbHelperPlayer::EquipmentLevelUp(int TplayerEquipmentId) {
    DropEquipmentLists();
    return Update(ReadRow<TPlayerEquipment>(TplayerEquipmentId), [](TPlayerEquipment& row) { row.level += 1; });
}

bool DbHelperPlayer::EquipmentRankup(int baseTplayerEquipmentId, int materialTplayerEquipmentId) {
    const auto base = GetEquipmentDataByTPlayerEquipmentId(baseTplayerEquipmentId);
    const auto material = GetEquipmentDataByTPlayerEquipmentId(materialTplayerEquipmentId);
    const bool done = base && material && Rankup(*base, *material, EquipmentMenuHelper::GetRebornMoney(*base));
    DropEquipmentLists();
    return done;
}

std::shared_ptr<EquipmentData> DbHelperPlayer::GetEquipmentDataByTPlayerEquipmentId(int id) {
    const auto row = ReadRow<TPlayerEquipment>(id);
    return row ? std::make_shared<EquipmentData>(row) : nullptr;
}

Rows<EquipmentData> DbHelperPlayer::GetAllEquipment() {
    if (!allEq) allEq = WithMaster(ReadViews<EquipmentData>(kNotInStorage), &EquipmentData::equipment);
    return *allEq;
}

Rows<EquipmentData> DbHelperPlayer::GetEquippingEquipment() {
    if (!eqingEq) eqingEq = ReadViews<EquipmentData>(kEquipped);
    return *eqingEq;
}

bool DbHelperPlayer::Equip(int TplayerEquipmentId, bool showMsg) {
    const auto piece = FindById(GetAllEquipment(), TplayerEquipmentId);
    if (!piece) return false;
    // Kept in a variable because EquipChangeData changes this same row: after it, GetIsEquip would
    // give the new state, and the message needs to know which way the toggle went.
    const bool putOn = !piece->GetIsEquip();
    const size_t places = PlacesFor(piece->equipment->equipmentType());

    Transaction transaction;
    // A third accessory takes the place of the one with the lowest id, and a second hat replaces
    // the first. Taking a piece off displaces nothing.
    if (const auto leaving = putOn ? Displaced(GetEquippingEquipment(), *piece, places) : std::nullopt) {
        EquipChangeData(*leaving, false);
    }
    EquipChangeData(TplayerEquipmentId, putOn);
    // The message and the running game follow only after the commit, so they do not show a change
    // that was not saved.
    if (!transaction.Commit()) return false;

    if (const auto hud = SubMenuManager::Instance(); hud && showMsg) {
        const MTEXT_NUM change = putOn ? MTEXT_NUM::UI_Equipped : MTEXT_NUM::UI_Unequipped;
        hud->ShowLogMessage(Format("<color={0}>{1}</color>:{2}", ColorDefine::WHITE,
                                   EquipmentMenuHelper::GetItemName(*piece), ExClass::Text(change)));
    }
    if (GameMainController::ReadyPlayer()) {
        PlayingData::Instance()->UpdatePlayingMainStatus();
        if (const auto own = OtherPlayerDataController::Own()) own->ResetBaseData();
    }
    return true;
}

// As with cards, the row is changed in place within `allEq`, and only the list of equipped pieces
// has to be read again.
void DbHelperPlayer::EquipChangeData(int rplayerEq, bool eq) {
    if (const auto piece = FindById(GetAllEquipment(), rplayerEq)) {
        Update(piece->tPlayerData, [eq](TPlayerEquipment& row) { row.isEquip = eq; });
    }
    eqingEq.reset();
}

}  // namespace gf
