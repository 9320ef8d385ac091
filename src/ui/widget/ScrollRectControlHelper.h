#pragma once

#include "ui/widget/ScrollRectControl.h"

/// Each finds a scroll view, gives it a ScrollRectControl if it has none, and does nothing when it finds no view.
namespace gf::ScrollRectControlHelper {

using ScrollRectPosition = ScrollRectControl::ScrollRectPosition;

// The first active view at or below the object, or all of them.
void LockScroll(Ref<Object> val);
void LockAllScroll(Ref<Object> val);
void LockAndFadeTop(Ref<Object> val, float additionnalYPixel, float lockBtnAtAlpha);
void SetMinMax(Ref<Object> val, float min, float max);

void LockScroll(Ref<ScrollView> val);
void LockAndFadeTop(Ref<ScrollView> val, float additionnalYPixel, float lockBtnAtAlpha);
void FocusOnChildIndex(Ref<ScrollView> val, int index, ScrollRectPosition type, float extraTopPadding = 0,
                       bool direct = false);

// The nearest view at or above the object.
void FocusMe(Ref<Object> val, ScrollRectPosition type, float extraTopPadding = 0, bool direct = false);
void SetActivateAutoFadeVerticleScrollBar(Ref<Object> val, bool active);

}  // namespace gf::ScrollRectControlHelper
