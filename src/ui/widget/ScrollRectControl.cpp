/*
 * Reacts to the moves of a scroll view: it pins a list that fits, dims the entries near the top
 * edge and fades the bar in when the number of children changes. OnStart hooks the view's change
 * callback, which leads to DoFade, and DoFade works on the groups and measures that the InitFade
 * routines prepare. Those routines wait for the end of the frame before they read the children,
 * and dostartFadeAtTop keeps DoFade idle meanwhile. Scrolling to a child is a separate path with a
 * tween of its own.
 */
#include "ui/widget/ScrollRectControl.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LineLayout.h"
#include "engine/canvas/widgets/ScrollBar.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "ui/widget/OnRecttransformChange.h"

namespace gf {
namespace {

constexpr float kScrollSeconds = 0.2f;
constexpr float kBarFadeSeconds = 0.5f;
constexpr float kBarFadeDelay = 0.3f;

}  // namespace

Ref<ScrollView> ScrollRectControl::sg() const { return object().Get<ScrollView>(); }

void ScrollRectControl::OnStart() {
    const Ref<ScrollView> view = sg();
    if (!view) return;
    if (view->bar) view->bar->autoHide = true;
    // The handler set before is captured and runs first, so taking over the callback loses no
    // listener.
    view->onValueChanged = [earlier = view->onValueChanged,
                            own = WhileAlive([this] { OnScrolled(); })](Vec2 at) mutable {
        CallIfSet(earlier, at);
        own();
    };
}

void ScrollRectControl::OnScrolled() {
    const Ref<ScrollView> view = sg();
    if (view->VisibleShare() >= 1) {
        view->StopMovement();
        view->SetNormalizedPosition({1, 1});
    }
    DoFade();
    const int count = view->content->object().ChildCount();
    // The count starts at 0, so the first event with children present fades the bar in. It is
    // remembered only while the flag is on, because the exchange stands behind it.
    if (autoFadeVerticleBar && std::exchange(lastChildCount, count) != count && view->bar) FadeBarIn();
}

void ScrollRectControl::FadeBarIn() {
    const Ref<CanvasGroup> bar = sg()->bar->object().GetOrAdd<CanvasGroup>();
    // An earlier fade still running would go on writing the same alpha.
    barTween.Kill();
    bar->alpha = 0;
    barTween = Tween::To(*bar, bar->alpha, 1, {.seconds = kBarFadeSeconds, .delay = kBarFadeDelay});
}

void ScrollRectControl::InitFade(float additionnalYPixel, float lockButtonAt) {
    // Only the first call stores the lock alpha and measures. A later one just rechecks the
    // children, and its arguments go unused.
    if (std::exchange(isInitFadeposition, true)) return RecheckChild();
    lockBtnAtTopPercent = lockButtonAt;
    if (sg()) StartRoutine(SetUpFade(additionnalYPixel));
}

Routine ScrollRectControl::SetUpFade(float additionnalYPixel) {
    co_await CollectEntries();
    maxSize = additionnalYPixel + sg()->box().size().y * object().WorldScale().y;
    if (!cvGroup.empty()) {
        float highest = std::numeric_limits<float>::lowest();
        for (const auto& entry : cvGroup) highest = std::max(highest, entry->object().position().y);
        // This equals maxSize / 2 - highest, so the topmost entry starts at alpha 1. With maxSize
        // 800 and the highest at 300 it is 100: an entry at 350 gets alpha 0.5 and one at 400 gets
        // 0.
        fadeAt = maxSize - (highest + maxSize * 0.5f);
    }
    dostartFadeAtTop = true;
    DoFade();
}

void ScrollRectControl::RecheckChild() { StartRoutine(CollectAndFade()); }

Routine ScrollRectControl::CollectAndFade() {
    co_await CollectEntries();
    dostartFadeAtTop = true;
    DoFade();
}

Routine ScrollRectControl::CollectEntries() {
    dostartFadeAtTop = false;
    co_await EndOfFrame();
    const bool intact = !cvGroup.empty() && std::ranges::count(cvGroup, Ref<CanvasGroup>()) == 0;
    if (!isInitFadeposition || intact || !sg()) co_return;
    cvGroup.clear();
    for (const Ref<Object>& entry : sg()->content->object().Children())
        cvGroup.push_back(entry->GetOrAdd<CanvasGroup>());
}

void ScrollRectControl::DoFade() {
    // A zero fadeAt means that nothing has been measured, and it would be the divisor below.
    if (!dostartFadeAtTop || fadeAt == 0) return;
    for (const auto& entry : cvGroup) {
        if (!entry || !entry->object().IsActive()) continue;
        const float alpha = Clamp01((maxSize * 0.5f - entry->object().position().y) / fadeAt);
        if (alpha == entry->alpha) continue;  // Scrolling touches only the entries whose fade changes.
        entry->alpha = alpha;
        entry->takesPointer = alpha > lockBtnAtTopPercent;
    }
}

void ScrollRectControl::GoToChild(int index, ScrollRectPosition type, float extraTopPadding, bool direct) {
    if (const Ref<Object> child = sg()->content->object().Child(index))
        GoToObject(child, type, extraTopPadding, direct);
}

void ScrollRectControl::GoToObject(Ref<Object> obj, ScrollRectPosition type, float extraTopPadding, bool direct) {
    const Ref<ScrollView> view = sg();
    const Ref<Box> content = view->content, child = obj->GetOrAdd<Box>();
    const Ref<VerticalLayout> layout = content->object().Get<VerticalLayout>();
    if (!layout) return;
    // The sizes and positions below come from the layout, so it has to be up to date first.
    content->LayOutNow();

    const float room = view->box().size().y - layout->padding.Total().y, height = child->size().y;
    float offset = 0;
    if (type == ScrollRectPosition::middle) offset = room * 0.5f;
    if (type == ScrollRectPosition::bottom) offset = room - height;
    const float y = content->object().ToLocal(obj->position()).y;
    // With y -550, height 100, pivot 0.5, room 400 and no padding, `top` gives 500, which brings
    // the child's upper edge to the view's top. `middle` gives 300, with that edge halfway down,
    // and `bottom` gives 200.
    const float wanted = -(y + offset + extraTopPadding + layout->padding.top + child->pivot().y * height);
    const float target = Clamp(wanted, 0.f, content->size().y);

    const auto get = [content] { return content->anchoredPosition().y; };
    const auto set = [content](float to) { content->SetAnchoredPosition({content->anchoredPosition().x, to}); };
    const auto stop = [view] { view->StopMovement(); };
    tween.Kill();
    if (direct) {
        set(target);
        stop();
    } else {
        tween = Tween::To(*content, get, set, target, {.seconds = kScrollSeconds, .onComplete = stop});
    }
}

void ScrollRectControl::SetMinMaxSize(float min, float max) {
    const Ref<Box> content = sg()->content;
    const auto follow = [this, content, min, max] {
        object().GetOrAdd<LayoutElement>()->preferredHeight = Clamp(content->size().y, min, max);
    };
    OnRecttransformChange::Watch(content->object(), WhileAlive(follow));
    // Sets the height at once, without waiting for a change. With limits 100 and 400, a content of
    // 650 gives 400 and one of 40 gives 100.
    follow();
}

}  // namespace gf
