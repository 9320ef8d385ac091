#pragma once

#include "core/Singleton.h"
#include "engine/object/Object.h"

namespace gf {

/// The templates of menu parts, menu bodies and detail rows. The caller clones them.
class InputMenu : public Singleton<InputMenu> {
public:
    MEMBER_ENUM(PARTS, rightMenuContent, objectinfo, menu, menuselect, equippingcharboxNew, selectitemNew, commonBtn,
                line, skillEquipContentNew, newsContentNew, giftContentNew, shop_content, boss_content, gacha_content,
                loginbonus_content, statusbonus_content, gacha_preview_content, boss_preview_content);
    MEMBER_ENUM(MENU, openitem, itembaseMenu, detailMenu, upgradepopupgroup, hotkeyMenu);

    Ref<Object> GetMenuObject(PARTS part) const;
    Ref<Object> GetMenuObject(MENU menu) const;
    /// `type` runs from 1 to 10.
    Ref<Object> GetDetailContent(int type) const;
};

}  // namespace gf
