#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "features/gacha/UI_DirectGachaMenu.h"
#include "features/home/MainMenuCharGroup.h"
#include "features/home/MainMenuGachaGroup.h"
#include "features/home/UI_MainMenu.h"
#include "features/item/UI_OpenItem.h"
#include "features/item/UseItemManager.h"
#include "features/lobby/UI_LobbyMenu.h"
#include "features/login/UI_LoginBonusMenu.h"
#include "features/settings/UI_ConfigMenu.h"
#include "features/settings/UI_ExtraOptionMenu.h"
#include "features/story/UI_StoryMenu.h"
#include "features/worldmap/UI_WorldMapMenu.h"
#include "features/worldmap/WorldMapIcon.h"

namespace gf {

void AddFeaturesComponents() {
    // The classes of src/features.
    COMPONENT_TYPE(UI_MainMenu);
    COMPONENT_TYPE(UI_ConfigMenu);
    COMPONENT_TYPE(UI_ExtraOptionMenu);
    COMPONENT_TYPE(UI_WorldMapMenu);
    COMPONENT_TYPE(UI_LoginBonusMenu);
    COMPONENT_TYPE(UI_DirectGachaMenu);
    COMPONENT_TYPE(MainMenuCharGroup);
    COMPONENT_TYPE(MainMenuGachaGroup);
    COMPONENT_TYPE(WorldMapIcon);
    COMPONENT_TYPE(UI_LobbyMenu);
    COMPONENT_TYPE(UI_OpenItem);
    COMPONENT_TYPE(UI_StoryMenu);
    COMPONENT_TYPE(UseItemManager);
}

}  // namespace gf
