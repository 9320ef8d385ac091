/*
 * Runs the rank-up window from the list of materials to the merge. On start it wires the buttons,
 * has the subclass load the owned rows and lists those that fit baseData, which must be set by
 * then. Pressing a cell stores the choice in eqBuffer and previews the result; the reborn button
 * then starts Commit, which hands both ids to the subclass. IsBusy guards each of these presses,
 * so the choice cannot change during a merge.
 */
#include "detail/rankup/UpgradeMenuCoreManagerNew.h"

#include "core/ExClass.h"
#include "core/pool/ObjectPool.h"
#include "data/master/MItem.h"
#include "data/player/IUpgradeData.h"
#include "data/player/UpgradableRow.h"
#include "detail/ItemDetailManager.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryManagerBase.h"
#include "inventory/icon/AllIcon.h"
#include "presentation/sound/Sound.h"
#include "ui/button/CommonButton.h"

namespace gf {

void UpgradeMenuCoreManagerNew::CoreStart() {
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    for (const char* key : {"close_btn", "close_bg"}) {
        parts->Get<CommonButton>(key)->pointerUpAction = [this] {
            if (!IsBusy()) CloseMe();
        };
    }
    parts->Get<CommonButton>("reborn_btn")->pointerUpAction = [this] {
        // While commit_ holds a running routine, IsBusy is true. After a refusal the choice is
        // still there, so the button can be pressed again.
        if (eqBuffer && !IsBusy()) commit_ = StartRoutine(Commit());
    };
    // Must come before the popup is filled, which walks these rows.
    ReloadEquipmentData();
    OpenUpgradePopup();
}

void UpgradeMenuCoreManagerNew::OpenUpgradePopup() {
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    parts->Get<Image>("base_item_img")->SetSprite(baseData->GetTargetItemSprite());
    parts->Get<Image>("base_item_frame_img")->SetSprite(baseData->GetFrameIcon());
    parts->Get<Label>("base_item_name_text")->SetText(eqNameHelper->IGetItemName(*baseData));
    parts->Get<Label>("base_item_level_text")->SetText(Format("Lv.{0}", baseData->GetLevel()));
    parts->Get<Label>("base_item_clover_text")->SetText(ToText(baseData->GetReborn()));

    // A free copy outranks an equipped one, and an equipped one outranks none, in whatever order
    // they come. With a free copy first and an equipped one second, the hint is no longer
    // noCopyHint_ at the second, so it stays on selecting a material.
    MTEXT_NUM hint = noCopyHint_;
    for (const auto& copy : nowEquipmentItem) {
        if (!copy || !IsCandidate(*copy)) continue;
        InitItemList(copy);
        if (!copy->GetIsEquip()) {
            hint = MTEXT_NUM::UI_COMMON_Selectmaterial;
        } else if (hint == noCopyHint_) {
            hint = MTEXT_NUM::UI_Cannotuseequippingitemasmaterial;
        }
    }
    parts->Get<Label>("material_select_text")->SetText(ExClass::Text(hint));
}

// The comparison of row ids keeps the base from being offered as its own material once it has
// reached the level itself.
bool UpgradeMenuCoreManagerNew::IsCandidate(const IUpgradeData& copy) const {
    return copy.GetItemID() == baseData->GetItemID() && copy.GetTPlayerDataID() != baseData->GetTPlayerDataID() &&
           copy.GetLevel() == UpgradableRow::kRankUpLevel && copy.GetTargetType() == baseData->GetTargetType();
}

void UpgradeMenuCoreManagerNew::InitItemList(const std::shared_ptr<IUpgradeData>& eq) {
    // Cells come from a pool, so whatever an earlier use may have changed has to be set both ways,
    // as with the enabled state of the button.
    const Ref<Object> cell = ObjectPool::Instance()->GetNormal(PoolEnum::selectitemNew);
    cell->SetParent(ExClass::Parts(object())->Get("select_material_content"), Keep::LocalPlacement);
    const Ref<ObjectPart> parts = ExClass::Parts(cell);
    parts->Get("equipping_img")->SetActive(eq->GetIsEquip());
    parts->Get<AllIcon>("allicon")->ShowAfterStart(eq);

    const Ref<CommonButton> button = cell->Get<CommonButton>();
    // Equipped copies are listed but cannot be pressed.
    button->SetEnabled(!eq->GetIsEquip());
    button->pointerUpAction = [this, eq, mark = parts->Get("material_img")] {
        if (IsBusy()) return;
        // The old mark goes off before the new one comes on, so pressing the chosen cell again
        // leaves it marked.
        if (materialItem) materialItem->SetActive(false);
        eqBuffer = eq;
        materialItem = mark;
        mark->SetActive(true);
        InitContent(*eq);
    };
}

void UpgradeMenuCoreManagerNew::InitContent(const IUpgradeData& eq) {
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    for (const char* key : {"material_group", "material_equip_coin", "reborn_btn"}) parts->Get(key)->SetActive(true);
    parts->Get<Label>("material_select_text")->SetEnabled(false);

    const Ref<ObjectPart> copy = ExClass::Parts(parts->Get("material_equip1"));
    copy->Get<Image>("img")->SetSprite(eq.GetTargetItemSprite());
    copy->Get<Image>("frame")->SetSprite(eq.GetFrameIcon());
    copy->Get<Label>("name_text")->SetText(eqNameHelper->IGetItemName(eq));
    copy->Get<Label>("clover_text")->SetText(ToText(eq.GetReborn()));

    const Ref<ObjectPart> coins = ExClass::Parts(parts->Get("material_equip_coin"));
    coins->Get<Label>("need_text")->SetText(eqNameHelper->IGetRebornMoneyText(*baseData));
    coins->Get<Label>("have_text")
        ->SetText(CommonMenuHelper::GetCurrentMoneyText(eqNameHelper->IGetRebornMoney(*baseData)));

    const int before = baseData->GetReborn();
    // The material brings its own reborns plus one for itself: a base at 2 with a material at 1
    // goes to 4, or to 3 if that is the maximum. The sum is made in 64 bits so that it cannot
    // overflow before it is capped.
    const int after = std::min(baseData->GetMaxReborn(), Saturate(int64_t{before} + eq.GetReborn() + 1));
    parts->Get<Label>("base_item_clover_text")->SetText(Format("{0}▶{1}", before, after));

    const auto needed = eq.GetRebornItem();
    parts->Get("material_equip2")->SetActive(needed != nullptr);
    // Some materials need no extra item; their second panel was hidden just above.
    if (!needed) return;
    const Ref<ObjectPart> item = ExClass::Parts(parts->Get("material_equip2"));
    item->Get<Image>("img")->SetSprite(needed->GetSprite());
    item->Get<Label>("name_text")->SetText(needed->name());
    item->Get<Label>("have_text")
        ->SetText(CommonMenuHelper::StockText(CommonMenuHelper::OwnedCount(needed->itemId), 1));
}

void UpgradeMenuCoreManagerNew::ReInitItemList() {
    if (eqBuffer) InitContent(*eqBuffer);
}

Routine UpgradeMenuCoreManagerNew::Commit() {
    Sound::Instance()->PlaySe(SE_UI::ui_evo);
    // The callback runs only after a merge that was carried out, so a refused one leaves the
    // window open with its choice. Both ids are passed by value, so clearing eqBuffer in CloseMe
    // does not affect them.
    co_await DoRankupEquipment(baseData->GetTPlayerDataID(), eqBuffer->GetTPlayerDataID(), [this] {
        InventoryManagerBase::IsDataChange[kind_] = true;
        CloseMe();
    });
}

void UpgradeMenuCoreManagerNew::CloseMe() {
    // Keeps IsBusy true even after commit_ has finished, so no press can act on a window that is
    // going away.
    closing_ = true;
    eqBuffer = nullptr;
    ItemDetailManager::Instance()->CloseRankupWin();
}

}  // namespace gf
