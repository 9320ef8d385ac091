/*
 * Shows the owned items below the main character's box. The records handed to the top are left
 * unread; it fetches the character records itself and picks the main character from those.
 */
#include "inventory/tabs/InventoryItemManager.h"

#include "core/ExClass.h"
#include "detail/character/ItemDetailCharacterHelper.h"
#include "inventory/InventoryDataConnector.h"

namespace gf {

Routine InventoryItemManager::SetUp() {
    NormalMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_Item);
    InitLabel(ExClass::Text(MTEXT_NUM::UI_MENU_Status), ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_Inventory));
    return CommonInit(kCellsPerPage);
}

Routine InventoryItemManager::DoInitTopContent(Records) {
    co_await InventoryDataConnector::GetInventoryData(INVENTORY_TYPE::CHARACTER, [this](const Records& characters) {
        const Record main = InventoryDataConnector::MainCharacterOf(characters);
        // nullopt stands where the character tab passes its list of pets.
        ItemDetailCharacterHelper::CoreSetEquippingcharbox(CharacterBox(), main, std::nullopt, /*clickAble=*/true);
    });
    co_await NextFrame();
}

}  // namespace gf
