/*
 * Runs bulk selling in a tab: a mode flag, a mark on each chosen cell, a running price and the
 * sale itself. SetIsBuilSell enters or leaves the mode and SetBulkBtn brings buttons, price and
 * cells into line with it. Taps on cells then change the marks and the price. SellCurrentData adds
 * up the marked cells afresh instead of using price, asks first if something valuable is among
 * them, and passes the ids to BulkSell, where Sell reads every row again from the database before
 * paying.
 */
#include "inventory/InventoryManagerBase.h"

#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryDataConnector.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

constexpr int kHighestCommonRank = 3;

// Rank 3 without a rebirth passes as common; rank 4, or rank 1 reborn once, counts as valuable.
bool IsValuable(const InventoryDataUI& record) { return record.rarity > kHighestCommonRank || record.reborn() > 0; }

// Sums are kept in 64 bits and narrowed only here, so adding many prices does not overflow an int
// on the way.
int Capped(int64_t coins) { return ExClass::ToMaxInGameInt(static_cast<double>(coins)); }

/// The row as it is stored now; none when it has gone.
std::shared_ptr<InventoryDataUI> Stored(INVENTORY_TYPE kind, int id) {
    using Connector = InventoryDataConnector;
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    switch (kind) {
        case EQUIPMENT: return Connector::DoConvertData(owned.GetEquipmentDataByTPlayerEquipmentId(id));
        case CARD: return Connector::DoConvertData(owned.GetSkillDataByTPlayerCardtId(id));
        case CHARACTER: return Connector::DoConvertData(owned.GetPlayerData(id));
        // Any kind but the three above is treated as an item, here and in Delete, so a new kind
        // needs a case in both.
        default: return Connector::DoConvertData(FirstOf(owned.GetAllItem(id)));
    }
}

bool Delete(INVENTORY_TYPE kind, const std::vector<int>& ids) {
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    switch (kind) {
        case EQUIPMENT: return owned.DeleteEquipments(ids);
        case CARD: return owned.DeleteCards(ids);
        case CHARACTER: return owned.DeleteCharacters(ids);
        default: return owned.DeleteItems(ids);
    }
}

/// Pays for the rows that are still there and not in use, or else changes nothing.
bool Sell(INVENTORY_TYPE kind, const std::vector<int>& ids) {
    // Given ids 4, 9 and 12, where 9 is gone and 12 is in use, only 4 is deleted and only its
    // price is paid.
    std::vector<int> sold;
    int64_t total = 0;
    for (const int id : ids) {
        const auto record = Stored(kind, id);
        if (!record) continue;
        record->inventoryType = kind;
        if (record->IsEquip()) continue;
        sold.push_back(id);
        total += record->SellPrice();
    }
    if (sold.empty()) return false;
    Transaction transaction;
    // A failed step skips the ones after it, so Commit is reached only when the rows are deleted
    // and the coins booked. The negative amount turns spending into earning: a total of 500 is
    // passed as -500.
    return Delete(kind, sold) && DbHelperPlayer::Instance()->UseCoin(kWalletId, -Capped(total)) && transaction.Commit();
}

}  // namespace

void InventoryManagerBase::InitBulkSell() {
    for (const char* key : {"bulkselltext", "bulkoktext"})
        parts()->Get<Label>(key)->SetText(ExClass::Text(MTEXT_NUM::UI_COMMON_Sell));
    parts()->Get<CommonButton>("bulksell")->pointerDownAction = WhileAlive([this] { ToggleBulkSell(); });
    parts()->Get<CommonButton>("bulkcancel")->pointerDownAction = WhileAlive([this] { SetIsBuilSell(false); });
    parts()->Get<CommonButton>("bulkok")->pointerDownAction = WhileAlive([this] { SellCurrentData(); });
    SetIsBuilSell(false);
}

void InventoryManagerBase::SetIsBuilSell(bool selling) {
    // A tab that cannot sell never enters the mode, whatever the caller asks for.
    isBuilSell = selling && IsSellAble();
    SetBulkBtn();
}

void InventoryManagerBase::SetBulkBtn() {
    parts()->Get("bulksell")->SetActive(IsSellAble() && !isBuilSell);
    parts()->Get("bulkok")->SetActive(isBuilSell);
    parts()->Get("bulkcancel")->SetActive(isBuilSell);
    // The marks are cleared in the same pass, by SetSelectItemNewIcon, so price and marks both
    // start from nothing.
    if (isBuilSell) price = 0;
    ShowPrice();
    SetSelectItemNewIcon();
}

void InventoryManagerBase::ShowPrice() {
    // Only the shown figure is capped; price keeps the full sum, so removing a mark subtracts
    // correctly.
    parts()->Get<Label>("pricetext")->SetText(Format(ExClass::Text(MTEXT_NUM::UI_MENU_sellprice), Capped(price)));
}

void InventoryManagerBase::SetSelectItemNewIcon() {
    // btnList and btnDataList run in parallel: cell i shows record i.
    for (size_t i = 0; i < btnList.size(); ++i) {
        ObjectPart& cell = *ExClass::Parts(btnList[i]);
        cell.Get("sellgroup")->SetActive(isBuilSell);
        if (!isBuilSell) continue;
        // The lock is read from the cell's own picture and captured below, so the cells must be
        // filled before this runs.
        const bool locked = cell.Get("equipping_img")->IsActiveSelf();
        const Ref<Object> mark = cell.Get("isselected");
        cell.Get("lock")->SetActive(locked);
        mark->SetActive(false);
        cell.Get<CommonButton>("sellgroup")->pointerUpAction =
            WhileAlive([this, locked, mark, worth = btnDataList[i]->SellPrice()] {
                if (locked) return;
                mark->SetActive(!mark->IsActiveSelf());
                // Marking cells worth 120 and 80 gives 200; unmarking the second brings it back to
                // 120.
                price += mark->IsActiveSelf() ? worth : -worth;
                ShowPrice();
            });
    }
}

void InventoryManagerBase::SellCurrentData() {
    std::vector<int> ids;
    int64_t total = 0;
    bool valuable = false;
    for (size_t i = 0; i < btnList.size(); ++i) {
        if (!ExClass::Parts(btnList[i])->Get("isselected")->IsActive()) continue;
        ids.push_back(btnDataList[i]->inventoryId);
        total += btnDataList[i]->SellPrice();
        valuable = valuable || IsValuable(*btnDataList[i]);
    }
    // With nothing marked, or only worthless records, the mode just ends without a sale.
    if (total <= 0) return SetIsBuilSell(false);
    if (!valuable) return BulkSell(ids);
    GlobalMenuManager::Instance()->ShowAlert(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_SELLALERT), "", nullptr,
                                             WhileAlive([this, ids] { BulkSell(ids); }), [] {});
}

void InventoryManagerBase::BulkSell(const std::vector<int>& ids) {
    // Set before the outcome is known, so a refused sale marks the kind as changed too.
    IsDataChange[invType()] = true;
    if (Sell(invType(), ids)) SubMenuManager::Instance()->ReloadSkillUI();
}

}  // namespace gf
