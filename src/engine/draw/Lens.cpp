#include "engine/draw/Lens.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <vector>

namespace gf {
namespace {

/// A cell's texture may stray from where perspective puts it by about a quarter of a pixel.
constexpr float kStrayPixels = 0.25f;
constexpr int kMostCuts = 32;

}  // namespace

// Where every corner lies in front of the eye, the corners' places on the screen are mixed evenly, and the point of
// the piece that shows there is found through the depths: an even step across the screen is an uneven one across the
// piece, and each cell then covers as much of the screen as the next. Otherwise the piece itself is cut evenly.
template <size_t N>
Lens::EyeCorner Lens::Mix(const std::array<EyeCorner, N>& corners, const std::array<float, N>& weights) {
    const bool inFront = std::ranges::all_of(corners, [](const EyeCorner& c) { return c.eye.z > 0; });
    EyeCorner mixed{Vec3(0), Vec2(0)};
    float nearness = 0;
    for (size_t i = 0; i < N; ++i) {
        const float weight = inFront ? weights[i] / corners[i].eye.z : weights[i];
        mixed.eye += corners[i].eye * weight;
        mixed.source += corners[i].source * weight;
        nearness += weight;
    }
    mixed.eye /= nearness;
    mixed.source /= nearness;
    return mixed;
}

Lens Lens::Looking(const glm::mat4& eyeToWorld, float fieldOfView, float nearClip, float farClip) {
    glm::mat4 rigid = eyeToWorld;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 column(rigid[axis]);
        const float length = glm::length(column);
        rigid[axis] = glm::vec4(length > 0 ? column / length : Vec3(0), 0);
    }
    Lens lens;
    lens.worldToEye = glm::affineInverse(rigid);
    lens.focal = Screen::kHeight / 2 / std::tan(fieldOfView * kRadiansPerDegree / 2);
    lens.nearClip = nearClip;
    lens.farClip = farClip;
    return lens;
}

std::optional<Vec2> Lens::ToScreen(Vec3 worldPoint) const {
    const Vec3 eye = ToEye(worldPoint);
    if (eye.z < nearClip) return std::nullopt;
    return Project(eye);
}

Rect Lens::Footprint() const {
    const glm::mat4 eyeToWorld = glm::affineInverse(worldToEye);
    const Vec2 half = Screen::kBounds.Size() / 2.f / focal;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const float depth : {nearClip, farClip}) {
        for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec2 world(eyeToWorld * glm::vec4(half * side * depth, depth, 1));
            low = glm::min(low, world);
            high = glm::max(high, world);
        }
    }
    return Rect::FromCorners(low, high);
}

// Texture coordinates run evenly across the screen within a triangle, whereas perspective crowds them toward the far
// end. A side of L pixels whose ends lie at depths d and d + e strays by about L e / 4d pixels at its middle, and so
// does a cell L pixels wide whose two ends differ in depth by e, as its far side is the shorter. Cutting n times along
// a way cuts both its length and its reach in depth n times.
Lens::Cuts Lens::CutsFor(Vec3 origin, Vec3 across, Vec3 up) const {
    const float nearest = std::max(std::min({origin.z, across.z, up.z}), nearClip);
    const auto clamped = [&](Vec3 eye) { return Project({Vec2(eye), std::max(eye.z, nearest)}); };
    const Vec2 at = clamped(origin);
    const float lengthAcross = Distance(clamped(across), at) * Screen::pixelsPerUnit;
    const float lengthUp = Distance(clamped(up), at) * Screen::pixelsPerUnit;
    const float reachAcross = std::abs(across.z - origin.z), reachUp = std::abs(up.z - origin.z);
    if (reachAcross == 0 && reachUp == 0) return {1, 1};
    // Strays by (a / n^2 + b / n m + c / m^2) / K with n cuts across and m up: the fewest cells that keep that
    // within bounds.
    const float a = lengthAcross * reachAcross, b = lengthAcross * reachUp + lengthUp * reachAcross,
                c = lengthUp * reachUp, bound = 4 * nearest * kStrayPixels;
    Cuts best{kMostCuts, kMostCuts};
    for (int m = 1; m <= kMostCuts; ++m) {
        const float rest = bound - c / static_cast<float>(m * m);
        if (rest <= 0) continue;
        // a x^2 + (b / m) x - rest = 0, for x = 1 / n.
        const float linear = b / static_cast<float>(m);
        const float x = a > 0 ? (-linear + std::sqrt(linear * linear + 4 * a * rest)) / (2 * a) : rest / linear;
        const int n = Clamp(static_cast<int>(std::ceil(1 / x)), 1, kMostCuts);
        if (n * m < best.across * best.up) best = {n, m};
        if (n == 1) break;
    }
    return best;
}

void Lens::Draw(DrawList& list, const Sprite& sprite, const std::array<DeepCorner, 4>& corners, Color tint,
                Blend blend) const {
    if (tint.a <= 0) return;
    std::array<EyeCorner, 4> eye;
    for (size_t i = 0; i < eye.size(); ++i) eye[i] = {ToEye(corners[i].world), corners[i].source};
    if (std::ranges::all_of(eye, [&](const EyeCorner& c) { return c.eye.z < nearClip; }) ||
        std::ranges::all_of(eye, [&](const EyeCorner& c) { return c.eye.z > farClip; }))
        return;
    const Cuts lower = CutsFor(eye[0].eye, eye[1].eye, eye[3].eye), upper = CutsFor(eye[2].eye, eye[3].eye, eye[1].eye);
    const int across = std::max(lower.across, upper.across), up = std::max(lower.up, upper.up);
    if (across == 1 && up == 1) return DrawCell(list, sprite, eye, tint, blend);

    // Each point of the grid is worked out once, so that neighbouring cells meet exactly.
    thread_local std::vector<EyeCorner> grid;
    grid.clear();
    for (int row = 0; row <= up; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(up);
        for (int column = 0; column <= across; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(across);
            grid.push_back(Mix(eye, {(1 - u) * (1 - v), u * (1 - v), u * v, (1 - u) * v}));
        }
    }
    const auto at = [&](int column, int row) { return grid[static_cast<size_t>(row * (across + 1) + column)]; };
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            const std::array<EyeCorner, 4> cell{at(column, row), at(column + 1, row), at(column + 1, row + 1),
                                                at(column, row + 1)};
            DrawCell(list, sprite, cell, tint, blend);
        }
    }
}

void Lens::Draw(DrawList& list, const Sprite& sprite, const std::array<DeepCorner, 3>& corners, Color tint,
                Blend blend) const {
    if (tint.a <= 0) return;
    std::array<EyeCorner, 3> eye;
    for (size_t i = 0; i < eye.size(); ++i) eye[i] = {ToEye(corners[i].world), corners[i].source};
    if (std::ranges::all_of(eye, [&](const EyeCorner& c) { return c.eye.z < nearClip; }) ||
        std::ranges::all_of(eye, [&](const EyeCorner& c) { return c.eye.z > farClip; }))
        return;
    const Cuts even = CutsFor(eye[0].eye, eye[1].eye, eye[2].eye);
    const int cuts = std::max(even.across, even.up);
    if (cuts == 1) return DrawCell(list, sprite, eye, tint, blend);

    // Rows of small triangles from side 0-1 toward corner 2, each point worked out once.
    thread_local std::vector<EyeCorner> grid;
    grid.clear();
    for (int row = 0; row <= cuts; ++row) {
        for (int column = 0; column <= cuts - row; ++column) {
            const float b = static_cast<float>(column) / static_cast<float>(cuts);
            const float c = static_cast<float>(row) / static_cast<float>(cuts);
            grid.push_back(Mix(eye, {1 - b - c, b, c}));
        }
    }
    // Row r starts after the r rows below it, of cuts + 1, cuts, ... points.
    const auto at = [&](int column, int row) {
        return grid[static_cast<size_t>(row * (cuts + 1) - row * (row - 1) / 2 + column)];
    };
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts - row; ++column) {
            const std::array<EyeCorner, 3> upright{at(column, row), at(column + 1, row), at(column, row + 1)};
            DrawCell(list, sprite, upright, tint, blend);
            if (column + 1 < cuts - row) {
                const std::array<EyeCorner, 3> upturned{at(column + 1, row), at(column + 1, row + 1),
                                                        at(column, row + 1)};
                DrawCell(list, sprite, upturned, tint, blend);
            }
        }
    }
}

void Lens::DrawCell(DrawList& list, const Sprite& sprite, std::span<const EyeCorner> cell, Color tint,
                    Blend blend) const {
    tint.a *= fade;
    const auto within = [&](const EyeCorner& c) { return c.eye.z >= nearClip && c.eye.z <= farClip; };
    if (std::ranges::all_of(cell, within)) {
        Corners screen, source;
        for (size_t i = 0; i < screen.size(); ++i) {
            const EyeCorner& c = cell[std::min(i, cell.size() - 1)];
            screen[i] = Project(c.eye);
            source[i] = c.source;
        }
        return list.Add(sprite, screen, source, tint, blend);
    }
    // Cut to the part between the planes, in the eye's space, where the texture still runs evenly.
    thread_local std::vector<EyeCorner> polygon, kept;
    polygon.assign(cell.begin(), cell.end());
    for (const bool isNear : {true, false}) {
        const float plane = isNear ? nearClip : farClip;
        const auto inside = [&](const EyeCorner& c) { return isNear ? c.eye.z >= plane : c.eye.z <= plane; };
        kept.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const EyeCorner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
            if (inside(from)) kept.push_back(from);
            if (inside(from) == inside(to)) continue;
            const float t = (plane - from.eye.z) / (to.eye.z - from.eye.z);
            kept.push_back({glm::mix(from.eye, to.eye, t), glm::mix(from.source, to.source, t)});
            kept.back().eye.z = plane;
        }
        polygon.swap(kept);
    }
    // A fan from the first corner, two triangles to a quad.
    for (size_t first = 1; first + 1 < polygon.size(); first += 2) {
        Corners screen, source;
        for (size_t i = 0; i < screen.size(); ++i) {
            const EyeCorner& c = polygon[i == 0 ? 0 : std::min(first + i - 1, polygon.size() - 1)];
            screen[i] = Project(c.eye);
            source[i] = c.source;
        }
        list.Add(sprite, screen, source, tint, blend);
    }
}

}  // namespace gf
