#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "features/item/UI_OpenItem.h"
#include "features/item/UseItemManager.h"
#include "features/lobby/UI_LobbyMenu.h"
#include "features/story/UI_StoryMenu.h"

namespace gf {

void AddFeaturesComponents() {
    // The classes of src/features.
    COMPONENT_TYPE(UI_LobbyMenu);
    COMPONENT_TYPE(UI_OpenItem);
    COMPONENT_TYPE(UI_StoryMenu);
    COMPONENT_TYPE(UseItemManager);
}

}  // namespace gf
