#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Fills the image on its object with one of the sprite store's UI sprites.
class InitUISpriteFromAssetBundle : public Component {
public:
    std::string spriteSheetName;
    int index = 0;
    FIELDS(spriteSheetName, index)

protected:
    void OnStart() override;
};

}  // namespace gf
