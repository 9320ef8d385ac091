/*
 * Keeps an indexed triangle mesh and draws it with one sprite stretched over it. SetMesh checks
 * the indices once, so that Draw can use them unchecked, and keeps the box around the vertices, by
 * which MayShowIn tells whether the mesh may be in view. Draw takes the vertices to the world,
 * then sends each triangle through the view's lens or, without one, flat to the list.
 */
#include "engine/draw/MeshRenderer.h"

#include <stdexcept>

namespace gf {

void MeshRenderer::SetMesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> triangles) {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("A mesh needs three corners to a triangle");
    for (const uint32_t index : triangles) {
        if (index >= vertices.size()) throw std::out_of_range("A mesh's triangle names a corner that it lacks");
    }
    // Nothing is stored until both checks have passed, so a mesh that throws leaves the former one
    // whole.
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    low_ = high_ = vertices_.empty() ? Vec3(0) : vertices_.front().position;
    for (const MeshVertex& vertex : vertices_) {
        low_ = glm::min(low_, vertex.position);
        high_ = glm::max(high_, vertex.position);
    }
}

bool MeshRenderer::MayShowIn(const Rect& visible) const {
    if (!sprite || color.a <= 0 || triangles_.empty()) return false;
    const glm::mat4& toWorld = object().WorldMatrix();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // The bits of the number choose high or low on x, y and z: 5 is high x, low y, high z. A
    // turned object may have any of the eight outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local(corner & 1 ? high_.x : low_.x, corner & 2 ? high_.y : low_.y, corner & 4 ? high_.z : low_.z);
        const Vec2 world(toWorld * glm::vec4(local, 1));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return Rect::FromCorners(low, high).Overlaps(visible);
}

void MeshRenderer::Draw(DrawList& list, const WorldView& view) const {
    const glm::mat4& toWorld = object().WorldMatrix();
    thread_local std::vector<Vec3> world;
    world.clear();
    for (const MeshVertex& vertex : vertices_) world.emplace_back(toWorld * glm::vec4(vertex.position, 1));
    for (size_t first = 0; first < triangles_.size(); first += 3) {
        const uint32_t a = triangles_[first], b = triangles_[first + 1], c = triangles_[first + 2];
        if (view.lens) {
            const std::array<DeepCorner, 3> corners{
                {{world[a], vertices_[a].source}, {world[b], vertices_[b].source}, {world[c], vertices_[c].source}}};
            view.lens->Draw(list, *sprite, corners, color);
        } else {
            const auto at = [&](uint32_t i) { return view.toScreen.Apply(Vec2(world[i])); };
            // The list takes four corners, so the third is given twice and the quad shrinks to the
            // triangle.
            list.Add(*sprite, {at(a), at(b), at(c), at(c)},
                     {vertices_[a].source, vertices_[b].source, vertices_[c].source, vertices_[c].source}, color);
        }
    }
}

}  // namespace gf
