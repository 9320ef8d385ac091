/*
 * Enters the component classes of the user interface through the COMPONENT_TYPE macro, one line
 * for each class. AddUiComponents is a flat list without conditions, so each call goes through the
 * same entries in the same order. They are grouped by the folder under ui that holds the header:
 * button, effect, hud, hud/hotkey, menu, overlay and widget. A new component needs its include
 * above and an entry in its group.
 */
#include "app/ComponentTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/object/ComponentTable.h"
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"
#include "ui/button/ButtonAnimation.h"
#include "ui/button/ButtonGroup.h"
#include "ui/button/CommonButton.h"
#include "ui/button/LocalData.h"
#include "ui/effect/UIObjectManager.h"
#include "ui/effect/WindowsManager.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/hud/UI_ChoiceMenu.h"
#include "ui/hud/UI_ComboMenu.h"
#include "ui/hud/UI_LogMenu.h"
#include "ui/hud/UI_PushMenu.h"
#include "ui/hud/UI_QuickDetailMenu.h"
#include "ui/hud/UI_StageNameMenu.h"
#include "ui/hud/UI_StatusMenu.h"
#include "ui/hud/UI_TalkMenu.h"
#include "ui/hud/hotkey/QuickSlotDropInit.h"
#include "ui/hud/hotkey/ShortcutMenuManager.h"
#include "ui/hud/hotkey/UI_SkillBarMenu.h"
#include "ui/menu/UIManager.h"
#include "ui/menu/UI_ManagerCore.h"
#include "ui/menu/UI_SwapMenuCore.h"
#include "ui/overlay/GlobalMenuManager.h"
#include "ui/overlay/PopupTimeoutMenuManager.h"
#include "ui/overlay/QuickPopup.h"
#include "ui/overlay/UI_AlertMenu.h"
#include "ui/overlay/UI_FocusMenu.h"
#include "ui/overlay/UI_LockScreen.h"
#include "ui/overlay/UI_ShutterMenu.h"
#include "ui/widget/CanvasSafeAreaManager.h"
#include "ui/widget/ChildSlider.h"
#include "ui/widget/OnRecttransformChange.h"
#include "ui/widget/PagerManager.h"
#include "ui/widget/ScrollRectControl.h"
#include "ui/widget/SetText.h"

namespace gf {

// Image, Label and ObjectAnimationGroupPlayerNew are included above but have no entry here. The
// last of them is entered by AddPresentationComponents, so the includes alone don't tell which
// classes belong in this list.
void AddUiComponents() {
    COMPONENT_TYPE(ButtonAnimation);
    COMPONENT_TYPE(ButtonGroup);
    COMPONENT_TYPE(CommonButton);
    COMPONENT_TYPE(LocalData);
    COMPONENT_TYPE(UIObjectManager);
    COMPONENT_TYPE(WindowsManager);
    COMPONENT_TYPE(SubMenuManager);
    COMPONENT_TYPE(UI_ChoiceMenu);
    COMPONENT_TYPE(UI_ComboMenu);
    COMPONENT_TYPE(UI_LogMenu);
    COMPONENT_TYPE(UI_PushMenu);
    COMPONENT_TYPE(UI_QuickDetailMenu);
    COMPONENT_TYPE(UI_StageNameMenu);
    COMPONENT_TYPE(UI_StatusMenu);
    COMPONENT_TYPE(UI_TalkMenu);
    // The hotkey folder starts here. It is a subfolder of hud, but its entries follow those of hud
    // itself instead of being sorted in among them.
    COMPONENT_TYPE(QuickSlotDropInit);
    COMPONENT_TYPE(ShortcutMenuManager);
    COMPONENT_TYPE(UI_SkillBarMenu);
    COMPONENT_TYPE(UIManager);
    COMPONENT_TYPE(UI_ManagerCore);
    COMPONENT_TYPE(UI_SwapMenuCore);
    COMPONENT_TYPE(GlobalMenuManager);
    COMPONENT_TYPE(PopupTimeoutMenuManager);
    COMPONENT_TYPE(QuickPopup);
    COMPONENT_TYPE(UI_AlertMenu);
    COMPONENT_TYPE(UI_FocusMenu);
    COMPONENT_TYPE(UI_LockScreen);
    COMPONENT_TYPE(UI_ShutterMenu);
    COMPONENT_TYPE(CanvasSafeAreaManager);
    COMPONENT_TYPE(ChildSlider);
    COMPONENT_TYPE(OnRecttransformChange);
    COMPONENT_TYPE(PagerManager);
    COMPONENT_TYPE(ScrollRectControl);
    COMPONENT_TYPE(SetText);
}

}  // namespace gf
