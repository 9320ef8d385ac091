/*
 * Shows a piece of equipment in the detail window and carries out equipping and rank-up. The top
 * and the rows are built from the record passed in, while the actions write to the player database
 * by id and then announce the result. The overrides at the end hand the equipment's own reads,
 * writes and next form to ItemDetailGearHelper.
 */
#include "detail/helper/ItemDetailEquipHelper.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Format.h"
#include "field/actor/Player.h"
#include "inventory/InventoryDataUI.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/upgrade/EquipmentMenuHelper.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kForgeSeconds = 0.5f;

}  // namespace

std::string ItemDetailEquipHelper::TypeTag(const MEquipment& equipment) {
    using enum MTEXT_NUM;
    switch (equipment.equipmentType()) {
        case EQUIPMENT_TYPE::WEAPON: return ExClass::Text(UI_MENU_EQUIPMENT_Weapon);
        case EQUIPMENT_TYPE::HAT: return ExClass::Text(UI_MENU_EQUIPMENT_Hat);
        case EQUIPMENT_TYPE::BODY: return ExClass::Text(UI_MENU_EQUIPMENT_Armor);
        case EQUIPMENT_TYPE::ACCESSORY: return ExClass::Text(UI_MENU_EQUIPMENT_Accessory);
        case EQUIPMENT_TYPE::GUARD: return ExClass::Text(UI_MENU_EQUIPMENT_Guard);
        // A type that is not listed gives an empty tag instead of failing.
        default: return "";
    }
}

Routine ItemDetailEquipHelper::InitTopContent(Ref<Object>, Record record) {
    const EquipmentData& piece = *record->eqData;
    // A piece at level 0 shows no level; at level 3 the title begins with Lv3.
    const std::string level = piece.GetLevel() > 0 ? Format("Lv{0}", piece.GetLevel()) : "";
    ShowGrade(piece);
    return ShowTop(record, Tagged(level + " " + piece.equipment->name(), TypeTag(*piece.equipment)),
                   piece.equipment->detail());
}

void ItemDetailEquipHelper::InitMainContent(Ref<Object>, Record record) {
    SetContentHeight(kRowsHeight);
    Start(ShowRows(EquipmentMenuHelper::GetItemStatusTextForEquipMenu(*record->eqData)));
}

Routine ItemDetailEquipHelper::DoEquip(Record record, Ref<Object>) {
    DbHelperPlayer::Instance()->Equip(record->inventoryId, /*showMsg=*/true);
    co_await AnnounceEquip(record, EquipmentMenuHelper::GetItemName(*record->eqData));
    // The figure on the field may be wearing the piece, so its equipment is refreshed after the
    // change. Without a player there is nothing to refresh, and the lock message is still taken
    // down.
    const Ref<GameMainController> game = GameMainController::Instance();
    if (game && game->CurrentPlayer) game->CurrentPlayer->spriteManager->RefreshEquipment();
    GlobalMenuManager::Instance()->HideLockMsg();
}

Routine ItemDetailEquipHelper::DoRankupEquipment(int baseId, int materailId, Action callback) {
    // The old state is read first, since its next form is what AnnounceRankUp gets once the write
    // is done.
    const auto before = Read(baseId);
    if (!before || !DbHelperPlayer::Instance()->EquipmentRankup(baseId, materailId)) co_return;
    // The rank-up has already been carried out here; the pause only holds back the announcement
    // and the reload.
    co_await Seconds(kForgeSeconds);
    co_await AnnounceRankUp(before->GetReborn(), baseId);
    co_await ReloadWindowById(baseId);
    ReloadAllData(false);
    ExClass::Call(callback);
}

std::shared_ptr<IUpgradeData> ItemDetailEquipHelper::Read(int id) const {
    return DbHelperPlayer::Instance()->GetEquipmentDataByTPlayerEquipmentId(id);
}

bool ItemDetailEquipHelper::RaiseLevel(int id) const { return DbHelperPlayer::Instance()->EquipmentLevelUp(id); }
bool ItemDetailEquipHelper::Delete(int id) const { return DbHelperPlayer::Instance()->DeleteEquipment(id); }

int ItemDetailEquipHelper::Grant(int masterId) const {
    return DbHelperPlayer::Instance()->GetEquipment(masterId, false);
}

std::shared_ptr<MItem> ItemDetailEquipHelper::LevelUpItemOf(const InventoryDataUI& record) const {
    return record.eqData->equipment->GetUpgradeItem();
}

ItemDetailGearHelper::NextForm ItemDetailEquipHelper::DrawNextForm(const InventoryDataUI& record) const {
    const auto next = record.eqData->equipment->GetRebornTo();
    // The id is read only when there is a next form; without one the result is a null form and id
    // 0.
    return {next, next ? next->equipmentId.value() : 0};
}

}  // namespace gf
