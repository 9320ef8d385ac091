#pragma once

#include "engine/canvas/Label.h"
#include "ui/button/CommonButton.h"

namespace gf {

struct WorldData;

/// One member in the party view.
class UI_OnlineChatMenuFriendtemIcon : public Component {
public:
    void Setup(const WorldData& member);

    Ref<Label> title, mapText;
    Ref<CommonButton> warpButton;

    FIELDS(title, mapText, warpButton)
};

}  // namespace gf
