/*
 * Holds the widgets of one party row; Setup sets what each shows, so a row can be filled again for
 * another member.
 */
#pragma once

#include "engine/canvas/Label.h"
#include "inventory/icon/AllIcon.h"
#include "ui/button/CommonButton.h"

namespace gf {

struct WorldData;

/// One member in the party view.
class UI_OnlineChatMenuFriendtemIcon : public Component {
public:
    void Setup(const WorldData& member);

    Ref<AllIcon> monsterIcon;
    Ref<Label> title, mapText;
    Ref<CommonButton> warpButton;

    FIELDS(monsterIcon, title, mapText, warpButton)
};

}  // namespace gf
