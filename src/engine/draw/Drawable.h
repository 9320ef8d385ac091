#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Lens.h"
#include "engine/object/Object.h"

namespace gf {

/// Back to front.
ENUM(DrawLayer, backdrop, ground, floor, movingobj, effect, weather, overhead);

/// What a drawable needs to know of the camera.
struct WorldView {
    Affine toScreen;
    Rect visible;
    /// Set for a camera in perspective. What can be drawn in depth goes through it; the rest is drawn by `toScreen`.
    const Lens* lens = nullptr;
};

/// Part of a sprite placed in the world, as a still drawable is kept from frame to frame.
struct WorldPiece {
    const Sprite* sprite;
    Affine toWorld;
    Rect local, source;
    Color tint;
    Blend blend;
    /// What `toWorld` leaves out for a camera in perspective: how far along z its x axis, its y axis and its origin
    /// reach.
    Vec3 depth{0};

    /// Through `view`'s lens where it has one, and flat otherwise.
    void Draw(DrawList& list, const WorldView& view) const;
    /// Its corners in the world, anticlockwise from the bottom left.
    std::array<DeepCorner, 4> DeepCorners() const;
};

/// Something drawn in the world: ordered by layer, then sorting order, then z (higher is farther), then age.
/// WorldPass draws them all.
class Drawable : public Component {
public:
    /// A still drawable, such as a tree, hands on pieces kept from frame to frame, and works them out again only when
    /// it, its object or an object above it changes: static geometry, cached. Only a drawable that places pieces in
    /// the world can be still.
    void SetStill(bool still);

    /// For the canvas, which draws those that lie below it in its own order and units.
    void DrawOnCanvas(DrawList& list, const Affine& toScreen) const;

    /// Whether the main camera sees any of it.
    bool IsVisible() const;

    /// Its size, to be fetched from memory a few drawables before it is drawn.
    virtual size_t Footprint() const { return 2 * sizeof(Drawable); }
    /// Starts fetching what Draw reads beyond the drawable itself.
    virtual void FetchParts() const {}

    DrawLayer layer = DrawLayer::movingobj;
    int sortingOrder = 0;
    /// Drawn through `Camera::Perspective()` rather than the main camera. Its order among the others stays the same:
    /// by layer, sorting order and z.
    bool perspective = false;

    FIELDS(layer, sortingOrder, perspective)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// False when there is certainly nothing to draw in that part of the world.
    virtual bool MayShowIn(const Rect& visible) const = 0;
    virtual void Draw(DrawList& list, const WorldView& view) const = 0;
    /// Whether it can be still: then PlaceInWorld and ChangedSincePlaced are its own.
    virtual bool PlacesInWorld() const { return false; }
    /// For a still drawable: what Draw would draw, placed in the world, and the upright rectangle around it that it
    /// must overlap to show. The view's transform is applied to each piece as Draw applies it.
    virtual Rect PlaceInWorld(std::vector<WorldPiece>& /*pieces*/) const { return {}; }
    /// For a still drawable: whether anything that PlaceInWorld reads has changed since its last call, but the layer,
    /// sorting order and object's placement, which are watched for every drawable.
    virtual bool ChangedSincePlaced() const { return true; }

    Affine LocalToWorld() const { return Affine::Flatten(object().WorldMatrix()); }
    /// The depth that LocalToWorld leaves out, as a world piece keeps it.
    Vec3 LocalDepth() const {
        const glm::mat4& m = object().WorldMatrix();
        return {m[0].z, m[1].z, m[3].z};
    }
    /// Tells that it has nothing to draw until told otherwise, so that a frame need not visit it: it is culled. It
    /// shows on a canvas all the same.
    void SetBlank(bool blank);
    bool blank() const { return blank_; }

private:
    friend class WorldPass;
    friend struct StillList;
    enum class Listed : uint8_t { no, moving, still, blank };

    size_t index_ = 0;
    bool onCanvas_ = false, still_ = false, blank_ = false;
    Listed listed_ = Listed::no;
};

}  // namespace gf
