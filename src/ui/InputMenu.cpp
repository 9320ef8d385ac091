#include "ui/InputMenu.h"

#include "engine/object/Template.h"

namespace gf {

Ref<Object> InputMenu::GetMenuObject(PARTS part) const {
    return LoadTemplate("RuntimePrefabs/menu/parts/" + EnumName(part));
}

Ref<Object> InputMenu::GetMenuObject(MENU menu) const { return LoadTemplate("RuntimePrefabs/menu/" + EnumName(menu)); }

Ref<Object> InputMenu::GetDetailContent(int type) const {
    return LoadTemplate("RuntimePrefabs/menu/detailcontent/detailContent" + std::to_string(type));
}

}  // namespace gf
