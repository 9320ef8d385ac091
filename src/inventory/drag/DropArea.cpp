/*
 * Turns the drop of a dragged record into a change of equipment, cards, hot keys, items or
 * characters. OnDrop picks a handler by the record's inventoryType; the handler then checks the
 * area's dropType and does nothing if the two don't fit. Work that ends later sets processing,
 * which blocks further drops until Finish clears it. Finish also marks the kind as changed for the
 * inventory tabs and reloads the main menu, while hot keys bypass it and only reload the skill UI.
 */
#include "inventory/drag/DropArea.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "detail/helper/ItemDetailHelperBase.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Label.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "inventory/InventoryDataUI.h"
#include "inventory/InventoryManagerBase.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/sound/Sound.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

using enum DropArea::DropType;

constexpr int kHotKeySet = 1;

std::string CaptionOf(DropArea::DropType type) {
    using enum MTEXT_NUM;
    switch (type) {
        case EquipOrUse: return ExClass::Text(UI_COMMON_Equip) + "/" + ExClass::Text(UI_COMMON_Use);
        case EquipMainChar: return ExClass::Text(UI_COMMON_Equip);
        case EquipPet: return ExClass::Text(UI_COMMON_Pet);
        case EquipSlot: return ExClass::Text(UI_COMMON_QSlot);
        case RemoveEquip: return ExClass::Text(UI_COMMON_Unequip);
    }
    // Reached only by a value outside the named types.
    return "";
}

}  // namespace

// An area may have no sprite player, so spg can stay null and is tested before each use.
void DropArea::OnCreate() { spg = object().Get<SpriteSheetGroupPlayer>(); }

void DropArea::OnEnable() {
    initText();  // Every time: the language may have changed while it lay in the pool.
    if (spg) spg->ForceOff_();
}

void DropArea::initText() { caption->SetText(CaptionOf(dropType)); }

void DropArea::OnPointerEnter(const PointerEvent&) {
    if (spg) spg->On_();
}

void DropArea::OnPointerExit(const PointerEvent&) {
    if (spg) spg->Off_();
}

void DropArea::OnDrop(const PointerEvent&) {
    // The copied pointer keeps the record alive for the handlers, which take it by reference, even
    // if draggingData is reset meanwhile.
    const std::shared_ptr<InventoryDataUI> data = CommonButton::draggingData;
    if (processing || !data) return;
    // Played before the drop type is checked, so a drop that changes nothing is heard too.
    Sound::Instance()->PlaySe(SE_ITEM::pick_normal);
    switch (data->inventoryType) {
        case INVENTORY_TYPE::EQUIPMENT: return EquipProcess(*data);
        case INVENTORY_TYPE::CARD: return CardProcess(*data);
        case INVENTORY_TYPE::SKILL: return SkillProcess(*data);
        case INVENTORY_TYPE::ITEM: return ItemProcess(*data);
        // A character dropped anywhere but on EquipMainChar goes to PetProcess, which turns away
        // all types except EquipPet and RemoveEquip.
        case INVENTORY_TYPE::CHARACTER: return dropType == EquipMainChar ? CharProcess(*data) : PetProcess(*data);
        default: return;
    }
}

void DropArea::EquipProcess(const InventoryDataUI& data) {
    if (dropType == EquipSlot) return PutOnHotKey(data, SHORTCUT_TYPE::EQUIP);
    if (dropType != EquipOrUse && dropType != RemoveEquip) return;
    DbHelperPlayer::Instance()->Equip(data.inventoryId, true);
    ItemDetailHelperBase::ReloadAllDataStatic(/*quickLoad=*/false);
    if (const Ref<Player> player = GameMainController::ReadyPlayer()) player->spriteManager->RefreshEquipment();
    Finish(this, INVENTORY_TYPE::EQUIPMENT);
}

void DropArea::CardProcess(const InventoryDataUI& data) {
    if (dropType != EquipOrUse && dropType != RemoveEquip) return;
    // The flag is true on an EquipOrUse area and false on a RemoveEquip one, so the same call puts
    // a card on or takes it off.
    DbHelperPlayer::Instance()->EquipCard(data.inventoryId, dropType == EquipOrUse);
    ItemDetailHelperBase::ReloadAllDataStatic(/*quickLoad=*/false);
    Finish(this, INVENTORY_TYPE::CARD);
}

void DropArea::SkillProcess(const InventoryDataUI& data) {
    if (dropType == EquipSlot) PutOnHotKey(data, SHORTCUT_TYPE::SKILL);
}

void DropArea::ItemProcess(const InventoryDataUI& data) {
    if (dropType == EquipSlot) return PutOnHotKey(data, SHORTCUT_TYPE::ITEM);
    if (dropType != EquipOrUse) return;
    processing = true;
    // The callback holds a Ref instead of this because the area may be gone when the item has been
    // used. It ignores the result, so processing is cleared after a failed use as well.
    UseItemManager::Instance()->UseItem(data.inventoryId, [area = Ref<DropArea>(this)](bool) {
        Finish(area, INVENTORY_TYPE::ITEM);
        if (const auto hub = SubMenuManager::Instance()) hub->ReloadSkillUI();
    });
}

void DropArea::PutOnHotKey(const InventoryDataUI& data, SHORTCUT_TYPE type) {
    // A param of "3" picks position 3 in the set. Text that is not a number leaves the slots
    // alone, though the UI still reloads.
    if (const std::optional<int> position = ParseInt(param))
        PlayingDataSaveManager::Instance()->pUiData.EquipShortcutSlot(data.inventoryId, type, kHotKeySet, *position);
    SubMenuManager::Instance()->ReloadSkillUI();
}

void DropArea::CharProcess(const InventoryDataUI& data) {
    if (dropType != EquipMainChar) return;
    processing = true;
    // Only the id goes into the routine; data is a reference that need not outlive the drop.
    UIManager::Instance()->StartRoutine(CharProcessIE(this, data.inventoryId));
}

void DropArea::PetProcess(const InventoryDataUI& data) {
    if (dropType != EquipPet && dropType != RemoveEquip) return;
    processing = true;
    UIManager::Instance()->StartRoutine(PetProcessIE(this, data.inventoryId));
}

Routine DropArea::CharProcessIE(Ref<DropArea> area, int characterId) {
    const bool changed = DbHelperPlayer::Instance()->EquipCharacter(characterId);
    // With no current player, or when the database reports no change, the rebuild is skipped, but
    // Finish still runs and frees the area.
    if (const Ref<Player> previous = GameMainController::Instance()->CurrentPlayer; previous && changed) {
        // The position has to be read before the old player is destroyed; it is handed over for
        // the one created below.
        PlayerGenerateManager::Instance()->overridePosi = previous->object().position();
        previous->object().Destroy();
        co_await EndOfFrame();
        ItemDetailHelperBase::ReloadAllDataStatic(/*quickLoad=*/false);
        co_await EndOfFrame();
        co_await EndOfFrame();
        co_await PlayerGenerateManager::Instance()->DoCreatePlayer();
        // The reload above found no player to read, so the HUD would go on showing the old one's level.
        ItemDetailHelperBase::ReloadAllDataStatic(/*quickLoad=*/false);
        co_await EndOfFrame();
    }
    Finish(area, INVENTORY_TYPE::CHARACTER);
}

Routine DropArea::PetProcessIE(Ref<DropArea> area, int characterId) {
    DbHelperPlayer::Instance()->EquipPet(characterId);
    ItemDetailHelperBase::ReloadAllDataStatic(/*quickLoad=*/false);
    // Awaited so that the area stays busy until the companion has been made.
    co_await PlayerGenerateManager::Instance()->CreateSubPlayer();
    Finish(area, INVENTORY_TYPE::CHARACTER);
}

void DropArea::Finish(Ref<DropArea> area, INVENTORY_TYPE changed) {
    // The area may have been destroyed during the wait. The change is still recorded and the menu
    // reloaded, since the stored data no longer depends on it.
    if (area) area->processing = false;
    InventoryManagerBase::IsDataChange[changed] = true;
    if (const auto hub = SubMenuManager::Instance()) hub->ReloadMainMenu();
}

}  // namespace gf
