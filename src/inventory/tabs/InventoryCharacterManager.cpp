/*
 * Shows the owned characters below a box that is filled from the same records: the main character
 * is picked out of them, and the pets are those whose isPetEquip is true.
 */
#include "inventory/tabs/InventoryCharacterManager.h"

#include "core/ExClass.h"
#include "data/player/PlayerData.h"
#include "detail/character/ItemDetailCharacterHelper.h"
#include "inventory/InventoryDataConnector.h"

namespace gf {

Routine InventoryCharacterManager::SetUp() {
    NormalMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_CharaCustomize);
    InitLabel(ExClass::Text(MTEXT_NUM::UI_Equipping), ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_Inventory));
    return CommonInit(kCellsPerPage);
}

Routine InventoryCharacterManager::DoInitTopContent(Records toshowData) {
    const Record main = InventoryDataConnector::MainCharacterOf(toshowData);
    // Filtered as a copy, so toshowData itself stays whole.
    Records pets = toshowData;
    std::erase_if(pets, [](const Record& data) { return !data->playerData->tPlayerCharacter->isPetEquip(); });
    ItemDetailCharacterHelper::CoreSetEquippingcharbox(CharacterBox(), main, pets, /*clickAble=*/true, content_drop);
    co_await NextFrame();
}

}  // namespace gf
