/*
 * Turns a call on an object or a scroll view into a call on the ScrollRectControl beside that
 * view. Each function looks for the view, up or down the hierarchy, and passes it through
 * ControlOf, which reuses a control that is already there.
 */
#include "ui/widget/ScrollRectControlHelper.h"

#include "engine/canvas/widgets/ScrollView.h"

namespace gf::ScrollRectControlHelper {
namespace {

// A null view gives a null control, which the callers test for or rule out beforehand.
Ref<ScrollRectControl> ControlOf(Ref<ScrollView> view) {
    return view ? view->object().GetOrAdd<ScrollRectControl>() : nullptr;
}

}  // namespace

void LockScroll(Ref<Object> val) { LockScroll(val->GetInChildren<ScrollView>()); }

void LockScroll(Ref<ScrollView> val) {
    // Adding the control is all it takes: its OnStart hooks the view, and it then holds a short
    // list at the top. Views that don't scroll vertically get none.
    if (val && val->vertical) ControlOf(val);
}

void LockAllScroll(Ref<Object> val) {
    for (const Ref<ScrollView>& view : val->GetAllInChildren<ScrollView>()) LockScroll(view);
}

void LockAndFadeTop(Ref<Object> val, float additionnalYPixel, float lockBtnAtAlpha) {
    LockAndFadeTop(val->GetInChildren<ScrollView>(), additionnalYPixel, lockBtnAtAlpha);
}

void LockAndFadeTop(Ref<ScrollView> val, float additionnalYPixel, float lockBtnAtAlpha) {
    if (val && val->vertical) ControlOf(val)->InitFade(additionnalYPixel, lockBtnAtAlpha);
}

void SetMinMax(Ref<Object> val, float min, float max) {
    if (const auto control = ControlOf(val->GetInChildren<ScrollView>())) control->SetMinMaxSize(min, max);
}

void FocusOnChildIndex(Ref<ScrollView> val, int index, ScrollRectPosition type, float extraTopPadding, bool direct) {
    if (const auto control = ControlOf(val)) control->GoToChild(index, type, extraTopPadding, direct);
}

void FocusMe(Ref<Object> val, ScrollRectPosition type, float extraTopPadding, bool direct) {
    if (const auto control = ControlOf(val->GetInParents<ScrollView>())) {
        // The object may lie deeper than the content's direct children, since its position is
        // converted into the content's space.
        control->GoToObject(val, type, extraTopPadding, direct);
    }
}

void SetActivateAutoFadeVerticleScrollBar(Ref<Object> val, bool active) {
    // A control added just for this flag also brings the hold at the top.
    if (const auto control = ControlOf(val->GetInParents<ScrollView>())) control->autoFadeVerticleBar = active;
}

}  // namespace gf::ScrollRectControlHelper
