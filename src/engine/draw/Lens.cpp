#include "engine/draw/Lens.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>
#include <vector>

namespace gf {
namespace {

/// A cell's texture may stray from where perspective puts it by about half a pixel.
constexpr float kStrayPixels = 0.5f;
constexpr int kMostCuts = 32;

}  // namespace

Lens Lens::Looking(const glm::mat4& eyeToWorld, float fieldOfView, float nearClip, float farClip) {
    glm::mat4 rigid = eyeToWorld;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 column(rigid[axis]);
        const float length = glm::length(column);
        rigid[axis] = glm::vec4(length > 0 ? column / length : Vec3(0), 0);
    }
    Lens lens;
    lens.worldToEye_ = glm::affineInverse(rigid);
    lens.turned_ = glm::mat3(rigid) != glm::mat3(1);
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
    const glm::mat4 eyeToWorld = glm::affineInverse(worldToEye_);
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
Lens::Cuts Lens::CutsFor(const Reach& reach) {
    // Strays by (a / n^2 + b / n m + c / m^2) / K with n cuts across and m up: the fewest cells that keep that
    // within bounds.
    const float a = reach.across * reach.deepAcross, b = reach.across * reach.deepUp + reach.up * reach.deepAcross,
                c = reach.up * reach.deepUp, bound = 4 * reach.nearest * kStrayPixels;
    if (a + b + c <= bound) return {1, 1};
    Cuts best{kMostCuts, kMostCuts};
    // With m cuts up there are at least m cells.
    for (int m = 1; m <= kMostCuts && m < best.across * best.up; ++m) {
        const float rest = bound - c / static_cast<float>(m * m);
        if (rest <= 0) continue;
        // a x^2 + (b / m) x - rest = 0, for x = 1 / n.
        const float linear = b / static_cast<float>(m);
        const float x = a > 0 ? (-linear + std::sqrt(linear * linear + 4 * a * rest)) / (2 * a) : rest / linear;
        const int n = Clamp(static_cast<int>(std::ceil(1 / x)), 1, kMostCuts);
        if (n * m < best.across * best.up) best = {n, m};
    }
    return best;
}

template <size_t N>
bool Lens::Prepare(const std::array<DeepCorner, N>& corners, std::array<EyeCorner, N>& eye) const {
    for (size_t i = 0; i < N; ++i) eye[i] = {ToEye(corners[i].world), corners[i].source};
    return !std::ranges::all_of(eye, [&](const EyeCorner& c) { return c.eye.z < nearClip; }) &&
           !std::ranges::all_of(eye, [&](const EyeCorner& c) { return c.eye.z > farClip; });
}

template <size_t N>
bool Lens::Show(const std::array<EyeCorner, N>& eye, std::array<Shown, N>& shown, Reach& reach) const {
    const bool within =
        std::ranges::all_of(eye, [&](const EyeCorner& c) { return c.eye.z >= nearClip && c.eye.z <= farClip; });
    // Only the reach is wanted of what is cut by a plane: it is measured as though nothing were nearer than the
    // nearest part in front.
    float nearest = farClip;
    for (const EyeCorner& c : eye) nearest = std::min(nearest, std::max(c.eye.z, nearClip));
    for (size_t i = 0; i < N; ++i) {
        const float depth = within ? eye[i].eye.z : std::max(eye[i].eye.z, nearest);
        shown[i].nearness = 1 / depth;
        shown[i].screen = centre + Vec2(eye[i].eye) * (focal * shown[i].nearness);
        shown[i].carried = eye[i].source * shown[i].nearness;
    }
    const auto length = [&](size_t from, size_t to) {
        return Distance(shown[from].screen, shown[to].screen) * Screen::pixelsPerUnit;
    };
    const auto deep = [&](size_t from, size_t to) { return std::abs(eye[from].eye.z - eye[to].eye.z); };
    // Across runs from corner 0 to 1, and up from 0 to the last; a quad's far sides count as well.
    const size_t last = N - 1, opposite = N == 4 ? 2 : 1;
    reach = {std::max(length(0, 1), length(last, opposite)), std::max(length(0, last), length(1, opposite)),
             std::max(deep(0, 1), deep(last, opposite)), std::max(deep(0, last), deep(1, opposite)), nearest};
    return within;
}

// Where every corner lies between the planes, a point of the piece shows at an even mix of the corners' places on the
// screen, and its place on the sprite is found through the depths: an even step across the screen is an uneven one
// across the piece, and each cell then covers as much of the screen as the next.
template <size_t N>
Lens::Point Lens::Mix(const std::array<Shown, N>& corners, const std::array<float, N>& weights) {
    Point point{Vec2(0), Vec2(0)};
    float nearness = 0;
    for (size_t i = 0; i < N; ++i) {
        point.screen += corners[i].screen * weights[i];
        point.source += corners[i].carried * weights[i];
        nearness += corners[i].nearness * weights[i];
    }
    point.source /= nearness;
    return point;
}

Lens::Shown Lens::Lerp(const Shown& from, const Shown& to, float t) {
    return {glm::mix(from.screen, to.screen, t), from.nearness + (to.nearness - from.nearness) * t,
            glm::mix(from.carried, to.carried, t)};
}

Lens::EyeCorner Lens::Lerp(const EyeCorner& from, const EyeCorner& to, float t) {
    return {glm::mix(from.eye, to.eye, t), glm::mix(from.source, to.source, t)};
}

void Lens::Cut(const std::array<EyeCorner, 4>& eye, const std::array<Shown, 4>& shown, const Reach& reach,
               std::vector<KeptCell>& cells) const {
    const Cuts cuts = CutsFor(reach);
    const Vec2 shift = Shift();
    const auto kept = [&](const Shown& p) {
        const float scale = focal * p.nearness;
        return std::pair{p.screen - shift * scale, scale};
    };
    if (cuts.across == 1 && cuts.up == 1) {
        KeptCell& cell = cells.emplace_back();
        for (size_t i = 0; i < 4; ++i) {
            std::tie(cell.base[i], cell.scale[i]) = kept(shown[i]);
            cell.source[i] = eye[i].source;
        }
        return;
    }
    // Each point of the grid is worked out once, so that neighbouring cells meet exactly: a row at a time, between
    // the points of the left and right sides.
    struct Point {
        Vec2 base;
        float scale;
        Vec2 source;
    };
    thread_local std::vector<Point> points;
    points.clear();
    const float acrossStep = 1 / static_cast<float>(cuts.across);
    for (int row = 0; row <= cuts.up; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(cuts.up);
        const Shown left = Lerp(shown[0], shown[3], v), right = Lerp(shown[1], shown[2], v);
        for (int column = 0; column <= cuts.across; ++column) {
            const Shown p = Lerp(left, right, static_cast<float>(column) * acrossStep);
            const auto [base, scale] = kept(p);
            points.push_back({base, scale, p.carried / p.nearness});
        }
    }
    const auto at = [&](int column, int row) -> const Point& {
        return points[static_cast<size_t>(row * (cuts.across + 1) + column)];
    };
    for (int row = 0; row < cuts.up; ++row) {
        for (int column = 0; column < cuts.across; ++column) {
            const Point* corner[] = {&at(column, row), &at(column + 1, row), &at(column + 1, row + 1),
                                     &at(column, row + 1)};
            KeptCell& cell = cells.emplace_back();
            for (size_t i = 0; i < 4; ++i) {
                cell.base[i] = corner[i]->base;
                cell.scale[i] = corner[i]->scale;
                cell.source[i] = corner[i]->source;
            }
        }
    }
}

bool Lens::Keep(const std::array<DeepCorner, 4>& corners, std::vector<KeptCell>& cells) const {
    if (turned_) return false;
    std::array<EyeCorner, 4> eye;
    if (!Prepare(corners, eye)) return true;  // Moving across, it stays out of reach.
    std::array<Shown, 4> shown;
    Reach reach;
    if (!Show(eye, shown, reach)) return false;
    Cut(eye, shown, reach, cells);
    return true;
}

void Lens::DrawKept(DrawList& list, const Sprite& sprite, std::span<const KeptCell> cells, Color tint,
                    Blend blend) const {
    tint.a *= fade;
    const Vec2 shift = Shift();
    for (const KeptCell& cell : cells) {
        Corners screen;
        for (size_t i = 0; i < screen.size(); ++i) screen[i] = cell.base[i] + shift * cell.scale[i];
        list.Add(sprite, screen, cell.source, tint, blend);
    }
}

bool Lens::MovedAcross(const Lens& before, float most) const {
    return !turned_ && !before.turned_ && focal == before.focal && centre == before.centre &&
           nearClip == before.nearClip && farClip == before.farClip && fade == before.fade &&
           worldToEye_[3].z == before.worldToEye_[3].z &&
           glm::all(glm::lessThanEqual(glm::abs(Shift() - before.Shift()), Vec2(most)));
}

void Lens::Draw(DrawList& list, const Sprite& sprite, const std::array<DeepCorner, 4>& corners, Color tint,
                Blend blend) const {
    std::array<EyeCorner, 4> eye;
    if (tint.a <= 0 || !Prepare(corners, eye)) return;
    std::array<Shown, 4> shown;
    Reach reach;
    if (Show(eye, shown, reach)) {
        Vec2 low = shown[0].screen, high = low;
        for (const Shown& c : shown) low = glm::min(low, c.screen), high = glm::max(high, c.screen);
        if (!Rect::FromCorners(low, high).Overlaps(list.area())) return;
        thread_local std::vector<KeptCell> cells;
        cells.clear();
        Cut(eye, shown, reach, cells);
        return DrawKept(list, sprite, cells, tint, blend);
    }
    // Cut in even steps across the piece itself, and each cell cut again by the planes.
    const Cuts cuts = CutsFor(reach);
    thread_local std::vector<EyeCorner> points;
    points.clear();
    for (int row = 0; row <= cuts.up; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(cuts.up);
        const EyeCorner left = Lerp(eye[0], eye[3], v), right = Lerp(eye[1], eye[2], v);
        for (int column = 0; column <= cuts.across; ++column) {
            points.push_back(Lerp(left, right, static_cast<float>(column) / static_cast<float>(cuts.across)));
        }
    }
    tint.a *= fade;
    const auto at = [&](int column, int row) { return points[static_cast<size_t>(row * (cuts.across + 1) + column)]; };
    for (int row = 0; row < cuts.up; ++row) {
        for (int column = 0; column < cuts.across; ++column) {
            DrawCut(list, sprite,
                    std::array{at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)},
                    tint, blend);
        }
    }
}

void Lens::Draw(DrawList& list, const Sprite& sprite, const std::array<DeepCorner, 3>& corners, Color tint,
                Blend blend) const {
    std::array<EyeCorner, 3> eye;
    if (tint.a <= 0 || !Prepare(corners, eye)) return;
    std::array<Shown, 3> shown;
    Reach reach;
    const bool within = Show(eye, shown, reach);
    const Cuts even = CutsFor(reach);
    const int cuts = std::max(even.across, even.up);
    // Rows of small triangles from side 0-1 toward corner 2, each point worked out once.
    thread_local std::vector<Point> points;
    thread_local std::vector<EyeCorner> cut;
    points.clear();
    cut.clear();
    for (int row = 0; row <= cuts; ++row) {
        for (int column = 0; column <= cuts - row; ++column) {
            const float b = static_cast<float>(column) / static_cast<float>(cuts);
            const float c = static_cast<float>(row) / static_cast<float>(cuts);
            if (within) {
                points.push_back(Mix(shown, {1 - b - c, b, c}));
            } else {
                cut.push_back({eye[0].eye * (1 - b - c) + eye[1].eye * b + eye[2].eye * c,
                               eye[0].source * (1 - b - c) + eye[1].source * b + eye[2].source * c});
            }
        }
    }
    tint.a *= fade;
    // Row r starts after the r rows below it, of cuts + 1, cuts, ... points.
    const auto at = [&](int column, int row) {
        return static_cast<size_t>(row * (cuts + 1) - row * (row - 1) / 2 + column);
    };
    const auto add = [&](size_t p, size_t q, size_t r) {
        if (!within) return DrawCut(list, sprite, std::array{cut[p], cut[q], cut[r]}, tint, blend);
        list.Add(sprite, {points[p].screen, points[q].screen, points[r].screen, points[r].screen},
                 {points[p].source, points[q].source, points[r].source, points[r].source}, tint, blend);
    };
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts - row; ++column) {
            add(at(column, row), at(column + 1, row), at(column, row + 1));
            if (column + 1 < cuts - row) add(at(column + 1, row), at(column + 1, row + 1), at(column, row + 1));
        }
    }
}

void Lens::DrawCut(DrawList& list, const Sprite& sprite, std::span<const EyeCorner> cell, Color tint,
                   Blend blend) const {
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
