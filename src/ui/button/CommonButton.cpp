#include "ui/button/CommonButton.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/object/Clock.h"
#include "inventory/drag/DragObject.h"
#include "ui/UiSound.h"
#include "ui/button/ButtonAnimation.h"
#include "ui/button/ButtonGroup.h"
#include "ui/button/LocalData.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr float kShrinkSeconds = 0.1f;
constexpr double kExplainIntervalSeconds = 1;
constexpr float kDisabledAlpha = 0.55f;
constexpr int minDragDistance = ToInt(Screen::kWidth * 0.03f);

/// Takes a copy, since an action may replace itself. One that fails must not leave the button stuck.
void Run(CommonButton::Action action) {
    if (action) RunLogged(action);
}

void HideQuickDetail() {
    if (const auto hud = SubMenuManager::Instance()) hud->HideQuickDetail();
}

}  // namespace

void CommonButton::Delay(float seconds) { globalDelayTime = Clock::Now() + seconds; }

bool CommonButton::TakesPresses() const { return IsReady && Clock::Now() >= std::max(globalDelayTime, AllowNextClick); }

void CommonButton::OnCreate() {
    if (!ControlByGroup) ForceOffColor();
    ShowEnabled();
}

void CommonButton::OnEnable() {
    ShowEnabled();
    if (isActived_) ReInitClickColor(true);
}

void CommonButton::OnDisable() {
    // Also when it was only on its way to off: hiding it has cut that short.
    if (std::exchange(IsOn, std::nullopt)) ForceOffColor();
    if (std::exchange(awaitsAnimation_, false)) IsReady = true;
    tweeninCo.Stop();
    IsDraggin = false;
    ResetSize();
    ShowEnabled();
    HideExpText();
}

void CommonButton::ResetAction() {
    pointerDownAction = pointerUpAction = pointerUpAction_force = afterUpAction = beforeUpAction = nullptr;
    touched = false;
    IsReady = true;
}

void CommonButton::ResetSize() { object().SetLocalScale(Vec3(1)); }

void CommonButton::ReloadButtonGroup(Ref<CommonButton> ev) {
    const Ref<Object> parent = object().parent();
    if (const Ref<ButtonGroup> group = parent ? parent->Get<ButtonGroup>() : nullptr) group->ReloadButtonGroup(ev);
    ReInitClickColor();
}

// Looks.

void CommonButton::SetIsActived(bool actived) {
    isActived_ = actived;
    ReInitClickColor();
}

void CommonButton::ReInitClickColor(bool force) {
    if (!allowActive) return;
    if (force) {
        isActived_ ? ForceOnColor() : ForceOffColor();
    } else {
        isActived_ ? OnColor() : OffColor();
    }
}

bool CommonButton::IsBtnAnimationOn() const {
    const Ref<ButtonAnimation> btnAnim = object().Get<ButtonAnimation>();
    return btnAnim && btnAnim->isClick;
}

std::vector<UIColorObject*> CommonButton::ColouredParts() {
    std::vector<UIColorObject*> parts;
    for (UIColorObject& part : clickGameObjectColorList) parts.push_back(&part);
    for (UIColorObject& part : clickTextColorList) parts.push_back(&part);
    return parts;
}

bool CommonButton::ForceLook(bool on) {
    for (UIColorObject* part : ColouredParts()) on ? part->ForceGameObjectOn() : part->ForceGameObjectOff();
    return false;
}

bool CommonButton::ChangeLook(bool on) {
    if (std::exchange(IsOn, on) == on) return true;
    // Hidden, it cannot blend; left as it is, it would come back in a look that it believes it has shed.
    if (!object().IsActive()) return ForceLook(on);
    for (UIColorObject* part : ColouredParts()) on ? part->GameObjectOn(animTime) : part->GameObjectOff(animTime);
    return false;
}

void CommonButton::ShowEnabled() {
    if (paleWhenDisabled) paleWhenDisabled->alpha = enabled() ? 1 : kDisabledAlpha;
}

Routine CommonButton::BlinkColor() {
    for (UIColorObject* part : ColouredParts()) part->Blink();
    while (std::ranges::any_of(ColouredParts(), &UIColorObject::processing)) co_await NextFrame();
}

void CommonButton::pointerUpActionWithBlink(bool partialProcess) {
    if (blinkCo) return;
    Run(beforeBlinkAction);
    if (!pointerUpAction) return;
    blinkCo = StartRoutine(BlinkThen(partialProcess ? nullptr : pointerUpAction));
    if (partialProcess) Run(pointerUpAction);
}

Routine CommonButton::BlinkThen(Action completion) {
    co_await BlinkColor();
    Run(std::move(completion));
}

// Presses.

void CommonButton::OnPointerDown(const PointerEvent& event) {
    touched = false;
    if (!TakesPresses()) return;
    pos = event.position;
    if (NoAnim) {
        DoDownAction();
    } else {
        tweeninCo.Stop();
        tweeninCo = StartRoutine(PressIn());
    }
    touched = !pointerDownAction || pointerUpAction;
}

void CommonButton::OnPointerUp(const PointerEvent&) {
    if (!IsReady) return;
    Run(pointerUpAction_force);
    if (touched && !IsDraggin) {
        DoUpAction();
    } else if (touched || tweeninCo) {
        Cancel();
    }
    if (!IsDraggin) EndDragProcess();
}

void CommonButton::OnPointerExit(const PointerEvent&) {
    Run(pointerExitAction);
    if (IsReady && (touched || tweeninCo)) Cancel();
}

Routine CommonButton::PressIn() {
    const CommonData& data = LocalData::Common();
    const Curve curve = dragOnPointerDown_ ? data.commonButtonDragCurve : data.commonButtonCurve;
    const float timeToLerp = dragOnPointerDown_ ? data.commonButtonDragCurveTime : data.commonButtonCurveTime;
    const float toScale = dragOnPointerDown_ ? data.commonButtonDragCurveToScale : data.commonButtonCurveToScale;
    const Vec3 target(toScale, toScale, 1);
    OnColor();
    for (float elapsed = 0; elapsed < timeToLerp;) {
        elapsed += Clock::UnscaledDelta();
        object().SetLocalScale(LerpUnclamped(Vec3(1), target, curve.Evaluate(elapsed / timeToLerp)));
        co_await NextFrame();
    }
    object().SetLocalScale(target);
    tweeninCo = {};
    // A button moves with the list that it is scrolling, so a slow swipe would otherwise count as a long press.
    const bool scrolling = IsDraggin && parentScroll();
    scrolling ? Cancel() : DoDownAction();
}

void CommonButton::Release(const Action& completion) {
    tweeninCo.Stop();
    if (!NoAnim) OffColor();
    completion();
    if (!NoAnim && IsAlive() && object().IsActive()) StartRoutine(Shrink());
}

Routine CommonButton::Shrink() {
    const Vec3 from = object().localScale();
    for (float elapsed = 0; elapsed < kShrinkSeconds;) {
        elapsed += Clock::UnscaledDelta();
        object().SetLocalScale(Lerp(from, Vec3(1), elapsed / kShrinkSeconds));
        co_await NextFrame();
    }
    ResetSize();
}

void CommonButton::Cancel() {
    if (!NoAnim) Release([this] { ReloadButtonGroup(nullptr); });
    ReInitClickColor();
    touched = false;
}

void CommonButton::DoDownAction() {
    if (!pointerDownAction && !dragOnPointerDown_) return;
    IsReady = false;
    isClick_buttonGroup = true;
    Release([this] {
        ReloadButtonGroup(this);
        Run(pointerDownAction);
        if (dragOnPointerDown_) StartDrag();
        AfterButtonAnimation({});
        touched = false;
    });
}

void CommonButton::DoUpAction() {
    IsReady = false;
    isClick_buttonGroup = true;
    Release([this] {
        ReloadButtonGroup(this);
        AfterButtonAnimation([this] { RunClickActions(); });
        touched = false;
    });
}

void CommonButton::AfterButtonAnimation(Action completion) {
    const auto finish = [this, completion] {
        awaitsAnimation_ = false;
        Run(completion);
        IsReady = true;
    };
    const Ref<ButtonAnimation> btnAnim = NoAnim || !IsAlive() ? nullptr : object().Get<ButtonAnimation>();
    if (!btnAnim || !btnAnim->CanPlay()) return finish();
    awaitsAnimation_ = true;
    btnAnim->StartAnimation(WhileAlive(finish));
}

void CommonButton::RunClickActions() {
    if (!pointerUpAction) return;
    PlayUiSound(clickSound);
    Run(beforeUpAction);
    Run(pointerUpAction);
    Run(afterUpAction);
    if (IsAlive()) ReInitClickColor();
}

// Drags.

void CommonButton::SetDragOnPointerDown(bool dragSource) {
    // A cell can go back to its pool in the middle of a drag, whose end would then leave the ghost on the screen.
    if (!dragSource && showSpriteOnDrag) EndDragProcess();
    dragOnPointerDown_ = dragSource;
    if (dragSource) return;
    draggingData = nullptr;
    SetDataOnDown = DragEndAction = nullptr;
}

Ref<ScrollView> CommonButton::parentScroll() const { return object().GetInParents<ScrollView>(); }

void CommonButton::OnBeginDrag(const PointerEvent& event) {
    bufferDrag = event.position;
    if (const auto scroll = parentScroll()) scroll->OnBeginDrag(event);
}

void CommonButton::OnDrag(const PointerEvent& event) {
    pos = event.position;
    if (showSpriteOnDrag) MoveGhost();
    IsDraggin = Distance(bufferDrag, pos) > minDragDistance;
    if (IsDraggin) HideExpText();
    if (const auto scroll = parentScroll(); scroll && !showSpriteOnDrag) scroll->OnDrag(event);
}

void CommonButton::OnEndDrag(const PointerEvent& event) {
    IsDraggin = false;
    if (const auto scroll = parentScroll()) scroll->OnEndDrag(event);
    draggingData = nullptr;
    EndDragProcess();
}

void CommonButton::StartDrag() {
    showSpriteOnDrag = true;
    Run(SetDataOnDown);
    if (const auto hud = SubMenuManager::Instance()) hud->StartDrag(draggingData);
    MoveGhost();
}

void CommonButton::MoveGhost() {
    if (const auto hub = SubMenuManager::Instance()) hub->dragObj->object().Get<Box>()->MoveToScreen(pos);
}

void CommonButton::EndDragProcess() {
    if (std::exchange(showSpriteOnDrag, false)) draggingData = nullptr;
    if (!dragOnPointerDown_) return;
    Run(DragEndAction);
    if (const auto hud = SubMenuManager::Instance()) hud->EndtDrag();
}

// The quick detail box.

void CommonButton::SetExplainText(std::string text) {
    pointerDownAction = [this, text] {
        if (nextShow && Clock::RealTime() - *nextShow <= kExplainIntervalSeconds) return;
        nextShow = Clock::RealTime();
        showQD = true;
        if (const auto hud = SubMenuManager::Instance()) hud->ShowQuickDetail(text);
    };
    pointerUpAction_force = pointerExitAction = [this] { HideExpText(); };
}

void CommonButton::SetExplainText(std::shared_ptr<InventoryDataUI> data) {
    pointerDownAction = [this, data] {
        showQD = true;
        if (const auto hud = SubMenuManager::Instance()) hud->ShowQuickDetail(data);
    };
    pointerUpAction_force = HideQuickDetail;
}

void CommonButton::HideExpText() {
    if (std::exchange(showQD, false)) HideQuickDetail();
}

}  // namespace gf
