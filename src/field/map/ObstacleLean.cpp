#include "field/map/ObstacleLean.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/SpriteRenderer.h"

namespace gf {
namespace {

/// How far the top of an obstacle may stray from where its exact lean would put it, in pixels, before it is turned
/// again: turning every obstacle at every step of the camera would cost more than drawing them.
constexpr float kStrayPixels = 0.5f;
/// How fast a lean can change as the lens moves up or down: radians for each unit, times the lens's depth.
constexpr float kMostTurnPerDepth = 1.2f;
/// Columns leaned beyond the sides of the view, so that a walk across needs no pass at every step.
constexpr float kSideMargin = 2;
/// Rows below the view whose obstacles can reach up into it, and above it whose pieces reach down below their feet.
constexpr float kRowsBelow = 4, kRowsAbove = 1;

/// How far up the part reaches above its own origin, in world units along its own y, by the sprites drawn on it and on
/// its children, but those under `except`.
float ReachUp(const Object& part, const Object* except) {
    const Vec3 foot = part.position();
    const Vec3 up = glm::normalize(part.ToWorld({0, 1, 0}) - foot);
    float most = 0;
    for (const Ref<SpriteRenderer>& renderer : part.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        if (!renderer->sprite) continue;
        bool excepted = false;
        for (Ref<Object> at = &renderer->object(); at && !excepted; at = at->parent()) excepted = at.Get() == except;
        if (excepted) continue;
        const Rect bounds = renderer->sprite->LocalBounds();
        for (const Vec2& corner : {bounds.Min(), bounds.Max()}) {
            most = std::max(most, glm::dot(renderer->object().ToWorld(Vec3(corner, 0)) - foot, up));
        }
    }
    return most;
}

}  // namespace

float ObstacleLean::LeanShowingAsInMiddle(float lean, Vec2 at, Vec2 middle, float height) {
    // A part of height h whose foot is at (y, z) from the lens, leaning back by a, is drawn
    //   focal * h * (cos a + t sin a) / (z - h sin a) tall, with t = y / z.
    // Setting that to its height in the middle, k = (cos a0 + tm sin a0) / (zm - h sin a0), gives
    //   cos a + (t + k h) sin a = k z,  so  a = atan(u) + acos(k z / sqrt(1 + u^2)), with u = t + k h,
    // the root that is a0 in the middle. Past the tallest that it can be drawn, it faces the ray.
    const float a0 = lean * kRadiansPerDegree;
    const float k = (std::cos(a0) + middle.x / middle.y * std::sin(a0)) / (middle.y - height * std::sin(a0));
    const float u = at.x / at.y + k * height;
    const float reach = Clamp(k * at.y / std::sqrt(1 + u * u), -1.f, 1.f);
    return (std::atan(u) + std::acos(reach)) / kRadiansPerDegree;
}

void ObstacleLean::Add(Object& obstacle, float lean, float crownLean) {
    const Vec3 foot = obstacle.position();
    const long row = std::lround(foot.y);
    if (row < 0) return;
    lean_ = lean;
    crownLean_ = lean - crownLean;
    footDepth_ = foot.z;
    if (rows_.size() <= static_cast<size_t>(row)) rows_.resize(static_cast<size_t>(row) + 1);
    Leaning each;
    each.x = foot.x;
    const Ref<Object> top = obstacle.Find("top");
    each.body = {&obstacle, ReachUp(obstacle, top.Get())};
    if (top) {
        each.crown = {top, ReachUp(*top, nullptr)};
        each.crownFoot = Distance(top->position(), foot);
    }
    std::vector<Leaning>& inRow = rows_[static_cast<size_t>(row)];
    sorted_ = sorted_ && (inRow.empty() || inRow.back().x <= each.x);
    tallest_ = std::max(tallest_, each.body.height + each.crown.height);
    inRow.push_back(std::move(each));
    fieldOfView_ = 0;  // The next Follow makes a pass.
}

void ObstacleLean::Clear() {
    rows_.clear();
    tallest_ = 0;
    sorted_ = true;
    fieldOfView_ = 0;
}

void ObstacleLean::Follow(const Camera& camera) {
    if (rows_.empty()) return;
    if (!std::exchange(sorted_, true)) {
        for (std::vector<Leaning>& row : rows_) std::ranges::stable_sort(row, {}, &Leaning::x);
    }
    const Vec3 at = camera.object().position();
    if (camera.fieldOfView == fieldOfView_ && Screen::pixelsPerUnit == screenPixels_ && at.z == lensAt_.z &&
        std::abs(at.y - lensAt_.y) < stillStep_ && at.x - halfWidth_ >= fromX_ && at.x + halfWidth_ <= toX_) {
        return;
    }
    const Lens lens = camera.lens();
    const Rect view = camera.View();
    fieldOfView_ = camera.fieldOfView;
    screenPixels_ = Screen::pixelsPerUnit;
    lensAt_ = at;
    halfWidth_ = view.width / 2;
    const float depth = lens.ToEye(Vec3(Vec2(at), footDepth_)).z;
    pixelsPerUnit_ = lens.focal / depth * Screen::pixelsPerUnit;
    stillStep_ = kStrayPixels / (pixelsPerUnit_ * tallest_) * depth / kMostTurnPerDepth;
    fromX_ = view.Min().x - kSideMargin;
    toX_ = view.Max().x + kSideMargin;
    const long lowest = std::max(0L, std::lround(std::floor(view.Min().y - kRowsBelow)));
    const long highest =
        std::min(static_cast<long>(rows_.size()) - 1, std::lround(std::ceil(view.Max().y + kRowsAbove)));
    for (long row = lowest; row <= highest; ++row) {
        std::vector<Leaning>& inRow = rows_[static_cast<size_t>(row)];
        auto each = std::ranges::lower_bound(inRow, fromX_, {}, &Leaning::x);
        for (; each != inRow.end() && each->x <= toX_; ++each) {
            if (!each->body.object) continue;
            const Vec3 foot = lens.ToEye(each->body.object->position());
            Lean(*each, foot.z, foot.y);
        }
    }
}

void ObstacleLean::Lean(Leaning& each, float footDepth, float up) {
    const float body = LeanShowingAsInMiddle(lean_, {up, footDepth}, {0, footDepth}, each.body.height);
    float crown = each.crown.applied;
    if (each.crown.object) {
        // The crown's foot rises with the body's lean, nearer the lens.
        const float leaned = body * kRadiansPerDegree, inMiddle = lean_ * kRadiansPerDegree;
        const Vec2 foot(up + each.crownFoot * std::cos(leaned), footDepth - each.crownFoot * std::sin(leaned));
        const Vec2 middle(each.crownFoot * std::cos(inMiddle), footDepth - each.crownFoot * std::sin(inMiddle));
        crown = LeanShowingAsInMiddle(crownLean_, foot, middle, each.crown.height);
    }
    // Turning by this many degrees moves the top by a stray's worth of pixels.
    const float step = kStrayPixels / (pixelsPerUnit_ * (each.body.height + each.crown.height)) / kRadiansPerDegree;
    const bool bodyTurns = std::abs(body - each.body.applied) >= step;
    if (bodyTurns) {
        each.body.applied = body;
        each.body.object->SetLocalRotation({-body, 0, 0});
    }
    // The crown is turned within the body: its own lean is the body's less this.
    if (each.crown.object && (bodyTurns || std::abs(crown - each.crown.applied) >= step)) {
        each.crown.applied = crown;
        each.crown.object->SetLocalRotation({each.body.applied - crown, 0, 0});
    }
}

}  // namespace gf
