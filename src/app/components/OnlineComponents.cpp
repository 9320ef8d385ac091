#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "online/patch/InitUISpriteFromAssetBundle.h"
#include "online/patch/LoadingBoxManager.h"

namespace gf {

void AddOnlineComponents() {
    // The classes of src/online.
    COMPONENT_TYPE(InitUISpriteFromAssetBundle);
    COMPONENT_TYPE(LoadingBoxManager);
}

}  // namespace gf
