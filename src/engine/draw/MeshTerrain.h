#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Painting.h"

namespace gf {

/// Ground with hills, a heightmap terrain: a grid of heights with a sprite stretched over it, the sprite's bottom edge
/// along the nearest row. It is placed by its object's position alone, with the near left corner there; rows run away
/// from the viewer along z, columns to the right along x.
///
/// It is drawn only in depth, through a camera in perspective, and cut as finely as any mesh: many triangles for a
/// frame. So once the lens has stood still for a frame, what it shows is painted once, in bands across the screen, and
/// each frame shows those paintings until the lens or the terrain moves.
class MeshTerrain : public Drawable {
public:
    /// Triangles of the grid, two to a cell, split from its near left corner to its far right one.
    struct Mesh {
        std::vector<MeshVertex> vertices;
        /// Three to a triangle, all wound alike, the farthest row of cells first.
        std::vector<uint32_t> triangles;
    };

    /// The one that billboards stand on: of the enabled ones, the last to be enabled.
    static Ref<MeshTerrain> Active();

    /// The height, in the world, of the surface over a point: on the triangle that the mesh draws there. Beyond the
    /// grid the edge goes on, level.
    float HeightAt(Vec3 worldPoint) const;
    Mesh BuildMesh() const;

    /// The whole grid's width along x and depth along z, in world units. It and the heights are read when the terrain
    /// is created.
    Vec2 size{1, 1};
    /// In world units above the object, the nearest row first, each row from the left. Every row is as long as the
    /// first, and there are at least two of two.
    std::vector<std::vector<float>> heights;
    SpritePtr sprite;

    FIELDS_WITH_BASE(Drawable, size, heights, sprite)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool MayShowIn(const Rect& visible) const override;
    void Draw(DrawList& list, const WorldView& view) const override;

private:
    /// A band of the screen and its painting.
    struct Band {
        Rect screen;
        std::unique_ptr<Painting> painting;
    };

    int columns() const { return static_cast<int>(heights.front().size()); }
    int rows() const { return static_cast<int>(heights.size()); }
    Vec2 CellSize() const;
    void DrawThrough(DrawList& list, const Lens& lens) const;
    void Paint(const Lens& lens) const;

    Mesh mesh_;
    /// The lens that the paintings show, and the one that it was last drawn through.
    mutable std::optional<Lens> painted_, lastSeen_;
    mutable uint32_t placementsSeen_ = 0;
    /// How many more frames draw the triangles beneath new paintings.
    mutable int settling_ = 0;
    mutable std::vector<Band> bands_;
};

}  // namespace gf
