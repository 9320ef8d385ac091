/*
 * Presents an equipped card by its active skill, with one tab that leads to the card itself.
 * Upgrading is left to the card helper that it derives from.
 */
#include "detail/helper/ItemDetailSkillHelper.h"

#include "data/player/SkillData.h"
#include "detail/ItemDetailManager.h"
#include "inventory/InventoryDataUI.h"
#include "inventory/InventoryManagerBase.h"
#include "rules/upgrade/CardMenuHelper.h"

namespace gf {

Routine ItemDetailSkillHelper::InitTopContent(Ref<Object>, Record record) {
    const SkillData& card = *record->cardData;
    ShowGrade(card);
    return ShowTop(record, CardMenuHelper::GetSkillName(card), CardMenuHelper::GetActiveSkillDetail(card));
}

void ItemDetailSkillHelper::InitDetailTopBtn(Ref<Object>, Record record) {
    // Captures the id rather than the record, so OpenCard looks the card up when the button is
    // pressed.
    AddButton(ClearTabs(), MTEXT_NUM::UI_Basedata, Keeping([this, id = record->inventoryId] { Start(OpenCard(id)); }));
}

Routine ItemDetailSkillHelper::OpenCard(int id) {
    const Record card = co_await FindRecord(INVENTORY_TYPE::CARD,
                                            [id](const InventoryDataUI& owned) { return owned.inventoryId == id; });
    // The card may be gone by then, in which case nothing opens.
    if (card) ItemDetailManager::Instance()->ShowDetail(card, /*ViewOnly=*/false);
}

Routine ItemDetailSkillHelper::DoUpgrade(Record record) {
    co_await ItemDetailCardHelper::DoUpgrade(record);
    // Set once the inherited upgrade has ended, whatever its outcome, since that reports none.
    InventoryManagerBase::IsDataChange[INVENTORY_TYPE::CARD] = true;
}

}  // namespace gf
