/*
 * Carries out the level-up, evolution and sale of cards and equipment, and announces equip changes
 * and rank-ups, through row operations that a subclass supplies. Each of the three changes makes
 * its writes in one transaction and returns early when a step fails, before any reload or success
 * message. Once a change is committed, ReloadAllData refreshes the player's state, and only then
 * is the window refilled or closed.
 */
#include "detail/helper/ItemDetailGearHelper.h"

#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/ItemDetailManager.h"
#include "engine/base/Format.h"
#include "inventory/InventoryDataUI.h"
#include "presentation/sound/Sound.h"
#include "ui/overlay/GlobalMenuManager.h"
#include "ui/overlay/QuickPopup.h"

namespace gf {

using enum MTEXT_NUM;

void ItemDetailGearHelper::ShowGrade(const IUpgradeData& data) const {
    Part("base_data_group")->SetActive(true);
    SetLabel("base_data_lv_text", Format("LV.{0}", data.GetLevel()));
    SetLabel("base_data_rank_text", ToText(data.GetReborn()));
    CommonMenuHelper::ShowStars(Part("base_data_star"), data.GetRank());
}

Routine ItemDetailGearHelper::DoTrash(Record record) {
    // The row is read again inside the sale, so gear put on since the window was filled makes the
    // removal answer false and no coins are paid.
    if (!Sell(record->SellPrice(), [&] { return Unworn(record->inventoryId) && Delete(record->inventoryId); }))
        co_return;
    ReloadAllData(false);
    ItemDetailManager::Instance()->ForceCloseDetail(kind_);
    co_await NextFrame();
}

std::shared_ptr<IUpgradeData> ItemDetailGearHelper::Unworn(int id) const {
    auto row = Read(id);
    return row && !row->GetIsEquip() ? row : nullptr;
}

bool ItemDetailGearHelper::LevelUpWith(const ItemData& stack, int id) const {
    Transaction transaction;
    // The item is spent first and the level raised second. If RaiseLevel fails, Commit is not
    // reached, so the item is not lost for nothing.
    return DbHelperPlayer::Instance()->UseItem(stack.tPlayerData->id, 1) && RaiseLevel(id) && transaction.Commit();
}

Routine ItemDetailGearHelper::DoUpgrade(Record record) {
    const auto current = Read(record->inventoryId);
    const auto needed = LevelUpItemOf(*record);
    if (!current || !needed) co_return;
    const int level = current->GetLevel();
    // At the cap no item is spent. The window is only refilled, so that it shows the stored level.
    if (level >= UpgradableRow::kRankUpLevel) co_return co_await ReloadWindow(record);

    const auto stack = DbHelperPlayer::Instance()->LeftItem(needed->itemId);
    if (!stack || stack->tPlayerData->count < 1) co_return CommonMenuHelper::OfferItemShop(*needed);
    if (!LevelUpWith(*stack, record->inventoryId)) co_return;

    Sound::Instance()->PlaySe(SE_UI::ui_evo);
    // `level` was read before the write, so a rise from 4 is announced as 4 and a red 5.
    co_await GlobalMenuManager::Instance()->ShowAlertIE(Format(ExClass::Text(UI_ALERT_MSG_LevelupMsg),
                                                               record->GetName(), level,
                                                               CommonMenuHelper::AddRedColorCode(ToText(level + 1))));
    ReloadAllData(false);
    co_await ReloadWindow(record);
}

int ItemDetailGearHelper::Replace(int id, int nextMasterId) const {
    Transaction transaction;
    // Any failed step gives 0, and without the commit the granted row does not stay beside the old
    // one.
    const int newId = Grant(nextMasterId);
    return newId != 0 && Delete(id) && transaction.Commit() ? newId : 0;
}

Routine ItemDetailGearHelper::DoEvolute(Record record, Ref<Object>) {
    // Drawn once and kept: a second draw could name another form in the message than the one
    // granted.
    const NextForm next = DrawNextForm(*record);
    const int newId = next.form && Unworn(record->inventoryId) ? Replace(record->inventoryId, next.masterId) : 0;
    if (newId == 0) co_return;
    co_await NextFrame();
    ReloadAllData(false);
    OnEvolved();
    // The old row is deleted by now, so the window can only be refilled by the new id.
    GlobalMenuManager::Instance()->ShowAlert(
        Format(ExClass::Text(UI_ALERT_MSG_EvoSuccessWithQuestion), next.form->name()), "", next.form->GetSprite(),
        Keeping([this, newId] { Start(ReloadWindowById(newId)); }), Keeping([this] { CloseWindow(); }));
}

Routine ItemDetailGearHelper::AnnounceEquip(Record record, std::string name) {
    CloseWindow();
    // Read after the write, so the message tells the stored state. A row that is gone counts as
    // unequipped.
    const auto current = Read(record->inventoryId);
    const MTEXT_NUM state = current && current->GetIsEquip() ? UI_Equipped : UI_Unequipped;
    co_await record->GetIcon([text = Format("「{0}」{1}", name, ExClass::Text(state))](SpritePtr icon) {
        QuickPopup::Show(text, std::move(icon));
    });
    ReloadAllData(false);
}

Routine ItemDetailGearHelper::AnnounceRankUp(int cloversBefore, int id) {
    // Read after the rank-up, so this holds the new clover count, while the caller passes the old
    // one.
    const auto ranked = Read(id);
    co_await GlobalMenuManager::Instance()->ShowAlertIE(
        Format(ExClass::Text(UI_MENU_Rankupn01), cloversBefore, ranked->GetReborn()), "",
        ranked->GetTargetItemSprite());
}

}  // namespace gf
