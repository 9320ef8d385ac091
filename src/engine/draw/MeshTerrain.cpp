#include "engine/draw/MeshTerrain.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"

namespace gf {
namespace {

std::vector<MeshTerrain*> gEnabled;

}  // namespace

Ref<MeshTerrain> MeshTerrain::Active() { return gEnabled.empty() ? nullptr : gEnabled.back(); }

void MeshTerrain::OnCreate() {
    const bool even = !heights.empty() && std::ranges::all_of(heights, [&](const std::vector<float>& row) {
        return row.size() == heights.front().size();
    });
    if (even && rows() >= 2 && columns() >= 2 && size.x > 0 && size.y > 0) return;
    LogError(object().name() + ": a terrain needs a positive size and rows of two heights or more, all as long");
    heights = {{0, 0}, {0, 0}};
}

void MeshTerrain::OnEnable() { gEnabled.push_back(this); }
void MeshTerrain::OnDisable() { std::erase(gEnabled, this); }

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
            mesh.vertices.emplace_back(static_cast<float>(column) * cell.x, heights[row][column],
                                       static_cast<float>(row) * cell.y);
            mesh.uvs.emplace_back(static_cast<float>(column) / static_cast<float>(columns() - 1),
                                  static_cast<float>(row) / static_cast<float>(rows() - 1));
        }
    }
    // Far cells first, so that drawn in order a nearer hill covers what lies behind it.
    for (int row = rows() - 2; row >= 0; --row) {
        for (int column = 0; column < columns() - 1; ++column) {
            const int nearLeft = row * columns() + column, nearRight = nearLeft + 1;
            const int farLeft = nearLeft + columns(), farRight = farLeft + 1;
            mesh.triangles.insert(mesh.triangles.end(), {nearLeft, farRight, nearRight, nearLeft, farLeft, farRight});
        }
    }
    return mesh;
}

}  // namespace gf
