/*
 * Runs a popup that lists the positions of a hot-key set and writes an inventory record onto the
 * one tapped. Init waits for the database, binds the buttons and hands over to ReloadShortcut,
 * which draws the rows and runs again after a change of set or a removal. SaveOnSlot stores the
 * record and closes the popup, while ClearShotcut leaves it open. The flag `processing` makes the
 * handlers that save, clear or close ignore taps while a redraw or the closing is under way.
 */
#include "ui/hud/hotkey/ShortcutMenuManager.h"

#include "core/ExClass.h"
#include "data/db/DbInstance.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "detail/CommonMenuHelper.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryDataUI.h"
#include "inventory/InventoryManagerBase.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "ui/button/ButtonGroup.h"
#include "ui/button/CommonButton.h"
#include "ui/effect/UIObjectManager.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/hud/hotkey/HotKeySlot.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/QuickPopup.h"

namespace gf {
namespace {

std::string RowKey(int posi) { return Format("slot{0}", posi); }

void DrawRow(ObjectPart& row, const HotKeyLook& look) {
    row.Get("r_group")->SetActive(look.assigned);
    row.Get("item_img")->SetActive(look.icon != nullptr);
    row.Get<Image>("item_img")->SetSprite(look.icon);
    row.Get<Image>("item_frame")->SetSprite(look.frame);
    row.Get<Label>("name_text")->SetText(look.name);
    row.Get("clover_group")->SetActive(look.rankUps > 0);
    row.Get<Label>("clover_text")->SetText(ToText(look.rankUps));
    row.Get("item_count_text")->SetActive(look.count > 0);
    row.Get<Label>("item_count_text")->SetText(Format("x{0}", look.count));
}

/// The game's own toast: the shared "equipped" would say that a potion was put on.
constexpr auto kOnHotKey = static_cast<MTEXT_NUM>(1804);

void AnnounceAssigned(const InventoryDataUI& record) {
    const std::string name = record.GetName();
    // Only the part of the name before the first comma or line break is shown: "Sword,Long" gives
    // "Sword". With neither, find_first_of returns npos and substr keeps the whole name.
    const std::string text = Format("「{0}」{1}", name.substr(0, name.find_first_of(",\n")), ExClass::Text(kOnHotKey));
    ExClass::RunRoutine(record.GetIcon([text](SpritePtr icon) { QuickPopup::Show(text, icon); }));
}

void OutdateSkillTab() { InventoryManagerBase::IsDataChange[INVENTORY_TYPE::SKILL] = true; }

}  // namespace

Routine ShortcutMenuManager::Init() {
    co_await WaitUntil([] { return DbInstance::Instance()->IsReady(); });
    sp = object().Get<SpriteSheetGroupPlayer>();
    object().SetParent(UIManager::Instance()->uiRoot, Keep::LocalPlacement);
    parts = object().Get<ObjectPart>();
    for (const char* key : {"close_btn", "close_bg"}) {
        parts->Get<CommonButton>(key)->pointerUpAction = [this] { CloseItemHotKeyEquip(); };
    }
    for (int posi = 1; posi <= kHotKeys; ++posi) {
        parts->Get<CommonButton>(RowKey(posi))->pointerUpAction = [this, posi] { SaveOnSlot(posi); };
        const auto remove = parts->Get<ObjectPart>(RowKey(posi))->Get<CommonButton>("del_btn");
        remove->pointerUpAction = [this, posi] { ClearShotcut(posi); };
    }
    co_await ReloadShortcut();
}

Routine ShortcutMenuManager::ReloadShortcut() {
    // Raised before the first wait, so that a tap during that frame is ignored too.
    processing = true;
    co_await NextFrame();
    for (int posi = 1; posi <= kHotKeys; ++posi) {
        const HotKeyLook look = co_await HotKeyLook::Of(currentSlot, posi);
        DrawRow(*parts->Get<ObjectPart>(RowKey(posi)), look);
    }
    InitSetButtons();
    co_await sp->On();
    SubMenuManager::Instance()->ReloadSkillUI();
    processing = false;
}

void ShortcutMenuManager::InitSetButtons() {
    const Ref<Object> group = parts->Get("slot_posi_group");
    // Each reload comes through here, and the buttons must be added only once.
    if (group->ChildCount() > 0) return;
    for (const int slot : {1, 2}) {
        const auto choose = [this, slot] {
            currentSlot = slot;
            StartRoutine(ReloadShortcut());
        };
        CommonMenuHelper::InitCommonBtn(group, ToText(slot), choose, {}, true, "none", slot == currentSlot);
    }
    ExClass::AddOrReplaceComponent<ButtonGroup>(group);
}

// The first data pointer that is set decides, in the order card, equipment, item. With none set
// the result is 0 and `type` keeps its former value.
int ShortcutMenuManager::HotKeyTPlayerId() {
    if (const auto card = inventoryData->cardData) {
        type = SHORTCUT_TYPE::SKILL;
        return card->GetTPlayerDataID();
    }
    if (const auto piece = inventoryData->eqData) {
        type = SHORTCUT_TYPE::EQUIP;
        return piece->GetTPlayerDataID();
    }
    if (const auto stack = inventoryData->itemData) {
        type = SHORTCUT_TYPE::ITEM;
        return stack->tPlayerData->id;
    }
    return 0;
}

void ShortcutMenuManager::SaveOnSlot(int posi) {
    if (processing) return;
    // Kept out of the argument list below: the call also sets `type`, and C++ does not fix the
    // order in which arguments are evaluated.
    const int targetId = HotKeyTPlayerId();
    PlayingDataSaveManager::Instance()->pUiData.EquipShortcutSlot(targetId, type, currentSlot, posi);
    AnnounceAssigned(*inventoryData);
    // This raises `processing`, so a second tap cannot save again while the popup leaves.
    CloseItemHotKeyEquip();
    SubMenuManager::Instance()->ReloadSkillUI();
    OutdateSkillTab();
}

void ShortcutMenuManager::ClearShotcut(int posi) {
    if (processing) return;
    PlayingDataSaveManager::Instance()->pUiData.DeleteShortcutSlot(currentSlot, posi);
    OutdateSkillTab();
    // The bar needs no call of its own here, since ReloadShortcut ends by reloading it.
    StartRoutine(ReloadShortcut());
}

// Tied to the destruction and not to the close button, so the caller hears of it however the popup
// goes.
void ShortcutMenuManager::OnDestroy() { ExClass::Call(std::move(onClosed)); }

void ShortcutMenuManager::CloseItemHotKeyEquip() {
    // Tests and raises the flag in one step: the first call finds false and starts the animation,
    // a second finds true and returns.
    if (std::exchange(processing, true)) return;
    StartRoutine(UIObjectManager::AniOut(sp, true));
}

}  // namespace gf
