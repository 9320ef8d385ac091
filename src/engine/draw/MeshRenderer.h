#pragma once

#include "engine/draw/Drawable.h"

namespace gf {

/// A corner of a mesh, in its object's own space, and the point of the sprite that it shows.
struct MeshVertex {
    Vec3 position;
    /// Within the sprite, from (0, 0), bottom left, to (1, 1).
    Vec2 source;
};

/// Shows a sprite stretched over a mesh of triangles: in depth through a camera in perspective, and flattened onto
/// x and y through an orthographic one. There is no depth buffer: the triangles are drawn in the order given, so list
/// them from the farthest to the nearest.
class MeshRenderer : public Drawable {
public:
    /// Three indices into `vertices` make a triangle.
    void SetMesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> triangles);
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }

    SpritePtr sprite;
    Color color = kWhite;

    FIELDS_WITH_BASE(Drawable, sprite, color)

protected:
    bool MayShowIn(const Rect& visible) const override;
    void Draw(DrawList& list, const WorldView& view) const override;

private:
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> triangles_;
    /// Around the vertices, in the object's own space.
    Vec3 low_{0}, high_{0};
};

}  // namespace gf
