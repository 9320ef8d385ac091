/*
 * Lays a box over a target, or over a point when there is none, by resizing layout parts and
 * moving the panel. A target is followed in each late update until EndFn or LockMe clears it.
 */
#include "ui/overlay/UI_FocusMenu.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace gf {
namespace {

constexpr Vec2 kPointBoxSize{30, 30};
constexpr Vec3 kParkedPosition{180, 0, 0};

}  // namespace

Routine UI_FocusMenu::InitFn() {
    // Frame puts the panel at the target's position, which is its pivot, so the pivot has to be
    // the centre for the box to fit around it.
    if (targetRect) ChangePivot(*targetRect, Vec2(0.5f));
    Frame();
    co_await NextFrame();
}

void UI_FocusMenu::OnLateUpdate() {
    if (targetRect) Frame();  // It may still be sliding in, or be laid out anew.
}

void UI_FocusMenu::Frame() {
    Resize(targetRect ? targetRect->size() : kPointBoxSize);
    Object& panel = cv->object();
    if (targetRect) {
        panel.SetPosition(targetRect->object().position());
        // Keeps x and y but drops the depth that came with the target's position.
        panel.SetLocalPosition(Vec3(Vec2(panel.localPosition()), 0));
    } else {
        panel.SetPosition(Vec3(x, y, panel.position().z));
    }
}

Routine UI_FocusMenu::EndFn() {
    targetRect = nullptr;
    co_await NextFrame();
}

void UI_FocusMenu::LockMe() {
    // Otherwise the next OnLateUpdate would open the box around the target again.
    targetRect = nullptr;
    Resize(Vec2(0));
    cv->object().SetLocalPosition(kParkedPosition);
}

void UI_FocusMenu::Resize(Vec2 size) {
    Part<LayoutElement>("focus_box")->minWidth = size.x;
    for (const char* key : {"focus_box", "left", "right"}) Part<LayoutElement>(key)->minHeight = size.y;
}

void UI_FocusMenu::ChangePivot(Box& rectTransform, Vec2 pivot) {
    rectTransform.SetPivot(pivot);
    rectTransform.rect();  // Moves its object to the new pivot now.
}

}  // namespace gf
