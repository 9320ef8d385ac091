#include "engine/draw/MeshTerrain.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"

namespace gf {
namespace {

std::vector<MeshTerrain*> gEnabled;

/// Bands of a quarter of the screen's height stay within what a painting may be on a large window.
constexpr float kBandHeight = Screen::kHeight / 4;
constexpr int kSettlingFrames = 2;

bool SameLens(const Lens& a, const Lens& b) {
    return a.worldToEye == b.worldToEye && a.focal == b.focal && a.centre == b.centre && a.nearClip == b.nearClip &&
           a.farClip == b.farClip && a.fade == b.fade;
}

}  // namespace

Ref<MeshTerrain> MeshTerrain::Active() { return gEnabled.empty() ? nullptr : gEnabled.back(); }

void MeshTerrain::OnCreate() {
    const bool even = !heights.empty() && std::ranges::all_of(heights, [&](const std::vector<float>& row) {
        return row.size() == heights.front().size();
    });
    if (!even || rows() < 2 || columns() < 2 || size.x <= 0 || size.y <= 0) {
        LogError(object().name() + ": a terrain needs a positive size and rows of two heights or more, all as long");
        heights = {{0, 0}, {0, 0}};
    }
    mesh_ = BuildMesh();
}

void MeshTerrain::OnEnable() {
    Drawable::OnEnable();
    gEnabled.push_back(this);
}

void MeshTerrain::OnDisable() {
    std::erase(gEnabled, this);
    Drawable::OnDisable();
}

Vec2 MeshTerrain::CellSize() const {
    return {size.x / static_cast<float>(columns() - 1), size.y / static_cast<float>(rows() - 1)};
}

float MeshTerrain::HeightAt(Vec3 worldPoint) const {
    const Vec3 corner = object().position();
    const Vec2 cell = CellSize();
    // In cells from the near left corner, held to the grid.
    const float across = Clamp((worldPoint.x - corner.x) / cell.x, 0.f, static_cast<float>(columns() - 1));
    const float along = Clamp((worldPoint.z - corner.z) / cell.y, 0.f, static_cast<float>(rows() - 1));
    const int column = std::min(static_cast<int>(across), columns() - 2);
    const int row = std::min(static_cast<int>(along), rows() - 2);
    const float x = across - static_cast<float>(column), z = along - static_cast<float>(row);
    const float nearLeft = heights[row][column], nearRight = heights[row][column + 1];
    const float farLeft = heights[row + 1][column], farRight = heights[row + 1][column + 1];
    // The diagonal from the near left corner to the far right one splits the cell as the mesh does.
    const float height = x >= z ? nearLeft + x * (nearRight - nearLeft) + z * (farRight - nearRight)
                                : nearLeft + z * (farLeft - nearLeft) + x * (farRight - farLeft);
    return corner.y + height;
}

MeshTerrain::Mesh MeshTerrain::BuildMesh() const {
    Mesh mesh;
    const Vec2 cell = CellSize();
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            mesh.vertices.push_back(
                {{static_cast<float>(column) * cell.x, heights[row][column], static_cast<float>(row) * cell.y},
                 {static_cast<float>(column) / static_cast<float>(columns() - 1),
                  static_cast<float>(row) / static_cast<float>(rows() - 1)}});
        }
    }
    // Far cells first, so that drawn in order a nearer hill covers what lies behind it.
    for (int row = rows() - 2; row >= 0; --row) {
        for (int column = 0; column < columns() - 1; ++column) {
            const auto nearLeft = static_cast<uint32_t>(row * columns() + column), nearRight = nearLeft + 1;
            const auto farLeft = nearLeft + static_cast<uint32_t>(columns()), farRight = farLeft + 1;
            mesh.triangles.insert(mesh.triangles.end(), {nearLeft, farRight, nearRight, nearLeft, farLeft, farRight});
        }
    }
    return mesh;
}

bool MeshTerrain::MayShowIn(const Rect& visible) const {
    if (!sprite) return false;
    const Vec3 corner = object().position();
    float low = corner.y, high = corner.y;
    for (const std::vector<float>& row : heights) {
        low = std::min(low, corner.y + std::ranges::min(row));
        high = std::max(high, corner.y + std::ranges::max(row));
    }
    return Rect{corner.x, low, size.x, high - low}.Overlaps(visible);
}

void MeshTerrain::Draw(DrawList& list, const WorldView& view) const {
    if (!view.lens) return;
    const Lens& lens = *view.lens;
    const bool still = object().placements() == placementsSeen_;
    placementsSeen_ = object().placements();
    if (!still || !painted_ || !SameLens(lens, *painted_)) {
        // A lens that moves from frame to frame is drawn through straight away: painting would not pay.
        const bool resting = still && lastSeen_ && SameLens(lens, *lastSeen_);
        lastSeen_ = lens;
        if (!resting) {
            painted_.reset();
            bands_.clear();
            return DrawThrough(list, lens);
        }
        Paint(lens);
    }
    const Corners whole{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    for (const Band& band : bands_) {
        const Vec2 low = band.screen.Min(), high = band.screen.Max();
        list.Add(*band.painting, {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, whole);
    }
    // A new painting may not be right on its first frame, nor find room before the next: until it has settled, the
    // triangles are drawn over it as well.
    if (settling_ > 0) {
        --settling_;
        DrawThrough(list, lens);
    }
}

void MeshTerrain::DrawThrough(DrawList& list, const Lens& lens) const {
    const Vec3 place = object().position();
    const auto corner = [&](uint32_t i) {
        return DeepCorner{place + mesh_.vertices[i].position, mesh_.vertices[i].source};
    };
    for (size_t first = 0; first < mesh_.triangles.size(); first += 3) {
        const std::array<DeepCorner, 3> corners{corner(mesh_.triangles[first]), corner(mesh_.triangles[first + 1]),
                                                corner(mesh_.triangles[first + 2])};
        lens.Draw(list, *sprite, corners, kWhite);
    }
}

void MeshTerrain::Paint(const Lens& lens) const {
    painted_ = lens;
    settling_ = kSettlingFrames;
    bands_.clear();
    // The part of the screen that it covers; all of it when some corner lies behind the lens.
    const Vec3 corner = object().position();
    Vec2 low = Screen::kBounds.Max(), high = Screen::kBounds.Min();
    for (const MeshVertex& vertex : mesh_.vertices) {
        const std::optional<Vec2> shown = lens.ToScreen(corner + vertex.position);
        if (!shown) {
            low = Screen::kBounds.Min(), high = Screen::kBounds.Max();
            break;
        }
        low = glm::min(low, *shown), high = glm::max(high, *shown);
    }
    const Rect covered = Rect::FromCorners(glm::floor(low), glm::ceil(high)).Intersection(Screen::kBounds);
    for (float bottom = covered.y; bottom < covered.y + covered.height; bottom += kBandHeight) {
        const Rect screen{covered.x, bottom, covered.width, std::min(kBandHeight, covered.y + covered.height - bottom)};
        Lens within = lens;
        within.centre -= screen.Min();
        bands_.push_back({screen, std::make_unique<Painting>(screen.Size(), [this, within](DrawList& content) {
                              DrawThrough(content, within);
                          })});
    }
}

}  // namespace gf
