/*
 * Moves a content box within a view by drag, wheel, bar or code. Positions are worked out as a
 * scrolled distance, which is 0 at the top left and grows to Range at the far end. Drags and the
 * wheel move the content at once, while OnLateUpdate handles coasting and springing back, then
 * reports the result to the bar and `onValueChanged`. Scrolled, Range and View need a content, so
 * callers check for one first.
 */
#include "engine/canvas/widgets/ScrollView.h"

#include <cmath>

#include "engine/canvas/widgets/ScrollBar.h"
#include "engine/input/Input.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

/// Of the speed, after a second of coasting.
constexpr float kSpeedKept = 0.1f;
constexpr float kSlowestSpeed = 4;
/// Per second.
constexpr float kSpringRate = 14, kBrakeRate = 30, kSpeedTrackingRate = 20;
/// The farthest that it can be pulled past an end.
constexpr float kLongestPull = 70;
// Differences below this count as none, so rounding causes no scrolling and no reports.
constexpr float kSlack = 0.05f;
/// Turns a movement on the canvas into one of the scrolled distance, and back.
const Vec2 kScrollSense(-1, 1);

}  // namespace

// The view is the content's parent box, or this object's own when there is none.
Box& ScrollView::View() const {
    Box* parent = content->Parent();
    return parent ? *parent : box();
}

// Compares the top left corners of content and view. Content that has moved left or up counts as
// scrolled forward.
Vec2 ScrollView::Scrolled() const {
    const Rect own = content->rect(), view = View().lastRect();
    const Vec2 topLeft = Vec2(content->object().localPosition()) + Vec2(own.x, own.Max().y);
    return (topLeft - Vec2(view.x, view.Max().y)) * kScrollSense;
}

void ScrollView::ScrollTo(Vec2 scrolled) {
    const Vec2 step = (scrolled - Scrolled()) * kScrollSense * Vec2(horizontal, vertical);
    if (step != Vec2(0)) content->SetAnchoredPosition(content->anchoredPosition() + step);
}

Vec2 ScrollView::Range() const {
    const Vec2 size = content->size(), excess = size - View().lastRect().Size();
    return {excess.x > kSlack ? excess.x : 0, excess.y > kSlack ? excess.y : 0};
}

// Runs from 0 at the left to 1 at the right, and from 1 at the top to 0 at the bottom. Content 300
// high in a view of 100, scrolled by 50, gives 0.75. An axis with no range reports its start.
Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {0, 1};
    const Vec2 scrolled = Scrolled(), range = Range();
    return {range.x > 0 ? scrolled.x / range.x : 0, range.y > 0 ? 1 - scrolled.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    // Range and Scrolled read laid out sizes, so those must be current.
    box().LayOutNow();
    StopMovement();
    // An axis that has been locked can still be put back to its start.
    const Vec2 scrolled = Vec2(position.x, 1 - position.y) * Range();
    const Vec2 step = (scrolled - Scrolled()) * kScrollSense * Vec2(horizontal, vertical || !horizontal);
    content->SetAnchoredPosition(content->anchoredPosition() + step);
}

float ScrollView::VisibleShare() const { return content && Range().y > 0 ? View().size().y / content->size().y : 1; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    dragging_ = true;
    grabPoint_ = View().FromScreen(event.position);
    grabScrolled_ = Scrolled();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    // Measured from the grab point instead of adding up deltas, so the content stays tied to the
    // pointer after being held back at an end.
    const Vec2 wanted = grabScrolled_ + (View().FromScreen(event.position) - grabPoint_) * kScrollSense;
    const Vec2 within = glm::clamp(wanted, Vec2(0), Range()), pull = wanted - within;
    // The pull past an end meets growing resistance: 140 shows as 35, and no pull reaches 70.
    ScrollTo(elastic ? within + pull * kLongestPull / (glm::abs(pull) + 2 * kLongestPull) : within);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content || dragging_) return;
    StopMovement();
    // A view that scrolls both ways takes the wheel vertically. Turning it away from the player
    // scrolls toward the start.
    const Vec2 step = (vertical ? Vec2(0, 1) : Vec2(1, 0)) * event.wheel * wheelStep;
    ScrollTo(glm::clamp(Scrolled() - step, Vec2(0), Range()));
}

void ScrollView::OnStart() {
    box().LayOutNow();  // So that the first report has real sizes.
    if (!bar) return;
    bar->onMoved = WhileAlive([this](float position) { SetNormalizedPosition({normalizedPosition().x, position}); });
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
    lastContentSize_ = Vec2(-1);  // So that its bar is set again: a pool may have switched that on meanwhile.
}

Vec2 ScrollView::Coast(Vec2 scrolled, Vec2 range, float seconds) {
    for (const int axis : {0, 1}) {
        float& speed = velocity_[axis];
        // Within the range the content coasts. Past an end, the overshoot shrinks with time, to
        // about a quarter in a tenth of a second, or is cut at once if not elastic.
        const float moved = scrolled[axis] + speed * seconds, within = Clamp(moved, 0.f, range[axis]);
        const float beyond = elastic ? (moved - within) * std::exp(-kSpringRate * seconds) : 0;
        scrolled[axis] = within + (std::abs(beyond) > kSlack ? beyond : 0);
        speed *= moved == within ? std::pow(kSpeedKept, seconds) : std::exp(-kBrakeRate * seconds);
        // Decay alone would never reach 0.
        if (std::abs(speed) < kSlowestSpeed) speed = 0;
    }
    return scrolled;
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    if (!Input::IsPointerHeld()) dragging_ = false;  // Whoever passed the drag on may be gone.
    const float seconds = Clock::UnscaledDelta();
    const Vec2 range = Range();
    bool changed = std::exchange(lastRange_, range) != range;
    // Both exchanges must run each frame to store the new values, so this can't be a
    // short-circuiting `||`.
    changed |= std::exchange(lastContentSize_, content->size()) != content->size();

    if (!dragging_) {
        // After a change of size the content is brought into range at once, without a spring.
        ScrollTo(changed ? glm::clamp(Scrolled(), Vec2(0), range) : Coast(Scrolled(), range, seconds));
    } else if (inertia && seconds > 0) {
        // Follows the drag's speed gradually, so that one uneven frame doesn't decide how fast the
        // content coasts on release.
        velocity_ = Lerp(velocity_, (Scrolled() - lastScrolled_) / seconds, kSpeedTrackingRate * seconds);
    }
    const Vec2 scrolled = Scrolled();
    // `lastScrolled_` is left alone here, so slow movement adds up until it is worth a report.
    if (!changed && Distance(scrolled, lastScrolled_) < kSlack) return;
    lastScrolled_ = scrolled;
    if (bar) bar->Show(VisibleShare(), normalizedPosition().y);
    CallIfSet(onValueChanged, normalizedPosition());
}

}  // namespace gf
