#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/object/Object.h"

namespace gf {

/// Ground with hills: a grid of heights, placed by its object's position alone, with the near left corner there. Rows
/// run away from the viewer along z, columns to the right along x. A sprite is stretched over the whole of it, its
/// bottom edge along the nearest row.
class MeshTerrain : public Component {
public:
    /// Triangles of the grid, two to a cell, split from its near left corner to its far right one.
    struct Mesh {
        /// From the object.
        std::vector<Vec3> vertices;
        /// Within the sprite, from (0, 0), bottom left, to (1, 1).
        std::vector<Vec2> uvs;
        /// Three to a triangle, all wound alike, the farthest row of cells first.
        std::vector<int> triangles;
    };

    /// The one that billboards stand on: of the enabled ones, the last to be enabled.
    static Ref<MeshTerrain> Active();

    /// The height, in the world, of the surface over a point: on the triangle that the mesh draws there. Beyond the
    /// grid the edge goes on, level.
    float HeightAt(Vec3 worldPoint) const;
    Mesh BuildMesh() const;

    /// The whole grid's width along x and depth along z, in world units.
    Vec2 size{1, 1};
    /// In world units above the object, the nearest row first, each row from the left. Every row is as long as the
    /// first, and there are at least two of two.
    std::vector<std::vector<float>> heights;
    SpritePtr sprite;

    FIELDS(size, heights, sprite)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int columns() const { return static_cast<int>(heights.front().size()); }
    int rows() const { return static_cast<int>(heights.size()); }
    Vec2 CellSize() const;
};

}  // namespace gf
