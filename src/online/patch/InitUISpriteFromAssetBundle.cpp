/*
 * Sets the image's sprite once at start, with "empty" read as the sheet "emptydummy". A lookup
 * that throws is logged with the object's name, and the start goes on.
 */
#include "online/patch/InitUISpriteFromAssetBundle.h"

#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {

void InitUISpriteFromAssetBundle::OnStart() {
    if (spriteSheetName == "empty") spriteSheetName = "emptydummy";
    try {
        object().Get<Image>()->SetSprite(SpriteStore::Instance()->GetUiSprite(spriteSheetName, index));
    } catch (const std::exception&) {
        LogError("ERROR ON " + object().name() + " spriteSheetName " + spriteSheetName);
    }
}

}  // namespace gf
