#include "inventory/tabs/InventoryCharacterManager.h"

#include "core/ExClass.h"
#include "data/player/PlayerData.h"
#include "inventory/InventoryDataConnector.h"

namespace gf {

Routine InventoryCharacterManager::SetUp() {
    NormalMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_CharaCustomize);
    InitLabel(ExClass::Text(MTEXT_NUM::UI_Equipping), ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_Inventory));
    return CommonInit(kCellsPerPage);
}

Routine InventoryCharacterManager::DoInitTopContent(Records toshowData) {
    [[maybe_unused]] const Record main = InventoryDataConnector::MainCharacterOf(toshowData);
    Records pets = toshowData;
    std::erase_if(pets, [](const Record& data) { return !data->playerData->tPlayerCharacter->isPetEquip(); });
    // TODO(ItemDetailCharacterHelper): CoreSetEquippingcharbox(CharacterBox(), main, pets, clickable, content_drop).
    co_await NextFrame();
}

}  // namespace gf
