#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/canvas/Align.h"
#include "engine/draw/DrawList.h"
#include "engine/object/Object.h"

namespace gf {

class Box;
class Canvas;
class CanvasGroup;
class CanvasPart;
class Drawable;
class FitContent;
class Layout;
class LayoutElement;
class Mask;

/// An axis with no size of its own fills the room that the box has.
struct OwnSize {
    std::optional<float> width, height;

    const std::optional<float>& operator[](int axis) const { return axis == 0 ? width : height; }
    std::optional<float>& operator[](int axis) { return axis == 0 ? width : height; }
};

template <>
struct Codec<OwnSize> {
    static void Read(OwnSize& size, const Value& value, const ReadContext& context);
};

/// A template need not have written the box that a field names.
template <>
struct Codec<Ref<Box>> {
    static void Read(Ref<Box>& target, const Value& value, const ReadContext& context);
    static void Relink(Ref<Box>& target, const ObjectLinks& links);
};

/// An object's rectangle on a canvas; every object below a canvas gets one. Its room is the `area` of its parent's box,
/// less the margins, and it lies `at` a side or corner of that room, moved by its anchored position. A parent's layout
/// places it instead. It keeps its object's local position at its pivot, and follows when the object is moved directly.
/// In the usual words, it is an anchored layout rectangle.
class Box final : public Component {
public:
    /// The components beside it that the canvas looks at. Those that a frame reads come first.
    struct Parts {
        std::vector<CanvasPart*> all;
        std::vector<Drawable*> drawables;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        Layout* layout = nullptr;
        LayoutElement* element = nullptr;
        FitContent* fit = nullptr;
        std::vector<Component*> pointerHandlers;
    };

    /// Around its object. What layouts and content decide is as of the last layout.
    const Rect& rect();
    Vec2 size() { return rect().Size(); }
    void SetSize(Vec2 size) { ownSize = {size.x, size.y}; }
    /// Its own size; on an axis that fills, the difference from its area's.
    Vec2 sizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    /// How far it is moved from where it would rest. Templates call it `offset`.
    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// What it turns and scales about: the same as `at` unless set.
    Vec2 pivot() const { return pivot_.value_or(FractionOf(at)); }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    // For boxes on a screen canvas, whose world positions are canvas units from the middle of the screen.
    Rect ScreenRect();
    Vec2 FromScreen(Vec2 screenPoint);
    /// Puts its pivot there.
    void MoveToScreen(Vec2 screenPoint);

    /// Does at once, for the whole canvas, what would otherwise wait for the end of the frame.
    void LayOutNow();

    Align at = Align::center;
    OwnSize ownSize;
    Insets margin;
    /// In fractions of the parent's box, from its bottom left corner.
    Rect area{0, 0, 1, 1};

    template <class List>
    void Fields(List& list) {
        list.AddAll("at, size, width, height, margin, area, offset, pivot, placed", at, ownSize, ownSize.width,
                    ownSize.height, margin, area, offset_, pivot_, placed_);
    }

    // For the canvas and the layouts.
    /// None at the top of a canvas.
    Box* Parent();
    /// Those of the active children.
    const std::vector<Ref<Box>>& Children();
    const Parts& parts();
    /// rect() without bringing it up to date.
    const Rect& lastRect() const { return rect_; }
    /// The size that it asks for, whatever its content.
    std::optional<float> FixedSize(int axis);
    bool FitsContent(int axis);
    float PreferredWidth();
    float PreferredHeight(float width);
    /// From the parent's top left corner, with y down. None hands the box back to its own settings.
    void SetSlot(const Box& parent, std::optional<Rect> slot);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { childrenKnown_ = false; }

private:
    float Measure(int axis, float width);
    /// True when a layout above it has to look at it again.
    bool NoteChanges();
    void Place(const Box* parent);
    void PlaceTree(const Box* parent, std::vector<Ref<Box>>& resized);

    // Every frame lays out, collects and draws every box shown, whose memory is seldom in the cache by then: what
    // those read of it lies together, from its own settings above to its parts.
    Vec2 offset_{0};
    std::optional<Vec2> pivot_;
    /// Where it last put its object; anywhere else, somebody has moved that.
    Vec2 placed_{0};
    Rect rect_;
    Vec2 laidOutSize_{-1};
    std::optional<Rect> slot_;
    uint32_t partsFor_ = 0;
    bool partsKnown_ = false;
    bool childrenKnown_ = false, childrenChanged_ = false, needsArranging_ = true;
    uint64_t fingerprint_ = 0;
    std::vector<Ref<Box>> children_;
    Parts parts_;

    int slotGiver_ = 0;
    Vec2 slotOffset_{0};
    /// The box of the object above, or none with the lineage for which there was none.
    Ref<Box> parentBox_;
    std::optional<uint64_t> lineageWithoutBox_;
    std::optional<float> preferredWidth_, preferredHeight_;
    float preferredHeightFor_ = 0;

public:
    /// Called after a layout in which its size changed. Last, away from what every frame reads: it is read only then.
    std::function<void()> onResized;
};

}  // namespace gf
