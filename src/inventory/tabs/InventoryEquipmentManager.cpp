/*
 * Fills six slots with the worn equipment, above the owned pieces. A table pairs each slot's
 * object name with a type and a placeholder text, and the top is built by walking it once: a slot
 * is blanked, then filled with the first remaining record of its type. A record that has been used
 * leaves the list, which is how two slots of one type come to show different pieces.
 */
#include "inventory/tabs/InventoryEquipmentManager.h"

#include <algorithm>

#include "core/ExClass.h"
#include "data/player/EquipmentData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/icon/RecordPictures.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/upgrade/EquipmentMenuHelper.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

constexpr int kStars = 6;

// The order counts where a type repeats: accessory1 stands before accessory2 and so gets the first
// accessory among the records.
constexpr struct {
    const char* key;
    EQUIPMENT_TYPE type;
    MTEXT_NUM placeholder;
} kSlots[] = {
    {"weapon", EQUIPMENT_TYPE::WEAPON, MTEXT_NUM::UI_MENU_EQUIPMENT_Weapon},
    {"hat", EQUIPMENT_TYPE::HAT, MTEXT_NUM::UI_MENU_EQUIPMENT_Hat},
    {"body", EQUIPMENT_TYPE::BODY, MTEXT_NUM::UI_MENU_EQUIPMENT_Armor},
    {"guard", EQUIPMENT_TYPE::GUARD, MTEXT_NUM::UI_MENU_EQUIPMENT_Guard},
    {"accessory1", EQUIPMENT_TYPE::ACCESSORY, MTEXT_NUM::UI_MENU_EQUIPMENT_Accessory},
    {"accessory2", EQUIPMENT_TYPE::ACCESSORY, MTEXT_NUM::UI_MENU_EQUIPMENT_Accessory},
};

void EmptySlot(ObjectPart& slot, MTEXT_NUM placeholder) {
    slot.object().Get<CommonButton>()->SetEnabled(false);
    slot.Get<Image>("frame_img")->sprite = SpriteStore::Instance()->GetUiSprite("iconframe", 1);
    slot.Get<Label>("item_name")->SetText("");
    slot.Get<Label>("item_desc")->SetText(ExClass::Text(placeholder));
    for (const char* key : {"item_img", "clover_group", "star_group"}) slot.Get(key)->SetActive(false);
}

}  // namespace

Routine InventoryEquipmentManager::SetUp() {
    NormalMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_Equipment);
    InitLabel(ExClass::Text(MTEXT_NUM::UI_Equipping), ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_Inventory));
    return CommonInit(kCellsPerPage);
}

Routine InventoryEquipmentManager::DoInitTopContent(Records toshowData) {
    for (const auto& [key, type, placeholder] : kSlots) {
        ObjectPart& slot = *ExClass::Parts(parts()->Get("top_equipment")->Find(key));
        EmptySlot(slot, placeholder);
        const auto worn = std::ranges::find(
            toshowData, type, [](const Record& data) { return data->eqData->equipment->equipmentType(); });
        // Nothing of this type is worn, so the slot stays blank with its placeholder.
        if (worn == toshowData.end()) continue;
        FillSlot(slot, *worn);
        // With accessories A and B, accessory1 takes A and accessory2 then finds B; without the
        // erase both would show A. It has to follow FillSlot, because it invalidates worn.
        toshowData.erase(worn);
    }
    co_await NextFrame();
}

void InventoryEquipmentManager::FillSlot(ObjectPart& slot, const Record& data) {
    BindWornSlot(*slot.object().Get<CommonButton>(), data);
    ShowIfAny(slot.Get<Image>("item_img"), data->eqData->GetTargetItemSprite());
    slot.Get<Image>("frame_img")->sprite = data->GetFrameIcon();
    slot.Get<Label>("item_name")->SetText(EquipmentMenuHelper::GetItemName(*data->eqData));
    slot.Get<Label>("item_desc")->SetText("");
    ShowRebirths(slot.Get("clover_group"), slot.Get<Label>("clover_text"), data->reborn());
    // EmptySlot has turned the group off, and nothing else turns it on again.
    slot.Get("star_group")->SetActive(true);
    // Star n shows from rarity n upwards: rarity 4 shows s1 to s4 and hides s5 and s6.
    for (int star = 1; star <= kStars; ++star) slot.Get("s" + std::to_string(star))->SetActive(data->rarity >= star);
}

}  // namespace gf
