#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/FreshStart.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Pointer.h"
#include "ui/button/UIColorObject.h"

namespace gf {

class InventoryDataUI;
class ScrollView;

/// The button of every menu. Its owner sets its actions; disabling the component makes it deaf.
class CommonButton : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    using Action = std::function<void()>;

    /// No button of the game takes a press for that much game time.
    static void Delay(float seconds);

    /// Ready, and past every delay.
    bool TakesPresses() const;
    /// Clears the press and click actions, and makes it ready.
    void ResetAction();
    void ResetSize();
    /// Redraws the group on its parent, if there is one, and then its own toggle look.
    void ReloadButtonGroup(Ref<CommonButton> ev);

    /// The toggle state, which shows when `allowActive`.
    bool IsActived() const { return isActived_; }
    void SetIsActived(bool actived);
    void ReInitClickColor(bool force = false);
    bool IsBtnAnimationOn() const;

    /// A long press picks its record up to be dragged. Turning it off clears the drag actions.
    bool dragOnPointerDown() const { return dragOnPointerDown_; }
    void SetDragOnPointerDown(bool dragSource);

    /// A long press shows this in the quick detail box.
    void SetExplainText(std::string text);
    void SetExplainText(std::shared_ptr<InventoryDataUI> data);
    void HideExpText();

    /// Blinks, and runs the click action: after the blink, or at once when `partialProcess`.
    void pointerUpActionWithBlink(bool partialProcess = false);

    // The forced looks are instant and are not remembered. The others give true when it already had that look.
    virtual bool ForceOffColor() { return ForceLook(false); }
    virtual bool ForceOnColor() { return ForceLook(true); }
    virtual bool OffColor() { return ChangeLook(false); }
    virtual bool OnColor() { return ChangeLook(true); }
    virtual Routine BlinkColor();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The click, with what runs just before and after it.
    Action beforeUpAction, pointerUpAction, afterUpAction;
    /// Runs at every release, click or not.
    Action pointerUpAction_force;
    /// The long press; with `NoAnim`, the press itself.
    Action pointerDownAction;
    Action pointerExitAction;
    Action beforeBlinkAction;
    /// A drag source's: the first stores its record in `draggingData`.
    Action SetDataOnDown, DragEndAction;
    static inline std::shared_ptr<InventoryDataUI> draggingData;

    bool IsReady = true;
    bool ControlByGroup = false;
    /// Only a group on its direct parent takes it.
    bool ParentControlOnly = false;
    /// Its group's selected mark.
    bool isClick_buttonGroup = false;
    bool allowActive = false;
    bool NoAnim = false;
    /// Of a change of colours.
    float animTime = 0.2f;
    /// The game time before which it takes no press.
    float AllowNextClick = 0.2f;
    std::vector<UIColorObject> clickGameObjectColorList, clickTextColorList;
    /// Goes pale while the button is disabled.
    Ref<CanvasGroup> paleWhenDisabled;
    /// An SE_UI member's name.
    std::string clickSound = "ui_select";

    FIELDS(ControlByGroup, ParentControlOnly, isClick_buttonGroup, allowActive, isActived_, NoAnim, animTime,
           AllowNextClick, clickGameObjectColorList, clickTextColorList, paleWhenDisabled, clickSound)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<UIColorObject*> ColouredParts();
    bool ForceLook(bool on);
    bool ChangeLook(bool on);
    void ShowEnabled();
    Routine BlinkThen(Action completion);

    Routine PressIn();
    Routine Shrink();
    void Release(const Action& completion);
    void Cancel();
    void DoDownAction();
    void DoUpAction();
    void RunClickActions();
    void AfterButtonAnimation(Action completion);

    void StartDrag();
    void MoveGhost();
    void EndDragProcess();
    Ref<ScrollView> parentScroll() const;

    static inline float globalDelayTime = 0;
    static inline const KeptForGood keptForGood_{[] {
        draggingData.reset();
        globalDelayTime = 0;
    }};

    /// A release over the button will click.
    bool touched = false;
    bool isActived_ = false;
    std::optional<bool> IsOn;
    bool awaitsAnimation_ = false;
    RoutineHandle tweeninCo, blinkCo;

    bool dragOnPointerDown_ = false;
    bool showSpriteOnDrag = false;
    bool IsDraggin = false;
    /// On the screen: where the pointer is, and where its drag began.
    Vec2 pos{0}, bufferDrag{0};

    bool showQD = false;
    std::optional<double> nextShow;
};

}  // namespace gf
