// The half of Object that deals in positions, rotations and scales.

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/base/Fetch.h"
#include "engine/object/Object.h"

namespace gf {
namespace {

// The result is Y * X * Z, so a point turns about z first, then x, then y. RotationDegrees takes
// matrices apart in the same order, and the two must change together.
glm::mat4 RotationMatrix(Vec3 degrees) {
    if (degrees == Vec3(0)) return glm::mat4(1);
    const Vec3 radians = degrees * kRadiansPerDegree;
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 RotationDegrees(const glm::mat4& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(rotation, radians.y, radians.x, radians.z);
    return glm::round(radians / kRadiansPerDegree * 1000.f) / 1000.f;  // So that a mirror stays exactly 180.
}

// With one side zero the sum is simply the other side, returned without a trip through matrices
// and rounding.
Vec3 Combine(Vec3 outer, Vec3 inner) {
    if (outer == Vec3(0) || inner == Vec3(0)) return outer + inner;
    return RotationDegrees(RotationMatrix(outer) * RotationMatrix(inner));
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    // std::exchange stores the new value and hands back the old one, so setting an equal position
    // marks nothing.
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Vec3 degrees) {
    if (std::exchange(localRotation_, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

Vec3 Object::rotation() const { return parent_ ? Combine(parent_->rotation(), localRotation_) : localRotation_; }

// Multiplies axis by axis and leaves rotations between the levels out: (2, 1, 1) above (3, 1, 1)
// gives (6, 1, 1).
Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Vec3 degrees) {
    const Vec3 above = parent_ ? parent_->rotation() : Vec3(0);
    if (above == Vec3(0)) return SetLocalRotation(degrees);
    // The transpose of a rotation matrix is its inverse, so this takes the parent's turn away: 120
    // about z under a parent at 90 leaves a local 30.
    SetLocalRotation(RotationDegrees(glm::transpose(RotationMatrix(above)) * RotationMatrix(degrees)));
}

void Object::Translate(Vec3 offset) {
    // The offset runs along the object's own axes, and its length ignores scale.
    SetPosition(position() + Vec3(RotationMatrix(rotation()) * glm::vec4(offset, 0)));
}

void Object::Rotate(Vec3 degrees) { SetLocalRotation(Combine(localRotation_, degrees)); }

Vec3 Object::ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * glm::vec4(localPoint, 1)); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undone step by step rather than by an inverse matrix: that stays exact, and survives a scale of 0.
    Vec3 point = (parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - localPosition_;
    // A vector on the left of a matrix is multiplied by the transpose, which here undoes the
    // rotation.
    if (localRotation_ != Vec3(0)) point = Vec3(glm::vec4(point, 0) * RotationMatrix(localRotation_));
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale_[axis] != 0 ? point[axis] / localScale_[axis] : 0;
    return point;
}

void Object::FetchPlacement() const {
    // The range runs from parent_ to the end of Object, so the order in which the fields are
    // declared decides what it covers.
    const auto* start = reinterpret_cast<const char*>(&parent_);
    Fetch(start, static_cast<size_t>(reinterpret_cast<const char*>(this + 1) - start));
}

void Object::MarkMoved() {
    if (std::exchange(moved_, true)) return;  // Then everything below is marked already.
    // Counts only the step from unmoved to moved, so several changes before the next refresh raise
    // it once.
    ++placements_;
    for (const auto& child : children_) child->MarkMoved();
}

void Object::RefreshMatrix() const {
    // glm::scale multiplies on the right, so a point is scaled, then rotated, then shifted by the
    // fourth column.
    glm::mat4 local = glm::scale(RotationMatrix(localRotation_), localScale_);
    local[3] = glm::vec4(localPosition_, 1);
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    moved_ = false;
}

}  // namespace gf
