#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/object/Object.h"

namespace gf {

class Image;
class Label;
class ObjectAnimationGroupPlayerNew;

/// A short notice that appears, stays for two seconds and removes itself. Several may show at once.
class QuickPopup : public Component {
public:
    static void Show(std::string text, SpritePtr sp = nullptr);

    Ref<Label> text;
    Ref<Image> icon;
    Ref<ObjectAnimationGroupPlayerNew> player;

    FIELDS(text, icon, player)

private:
    Routine Live();
    Wait Played(const std::string& key, float delay);
};

}  // namespace gf
