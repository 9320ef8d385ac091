#pragma once

#include <cstring>

#include "engine/canvas/Box.h"

namespace gf {

/// A box as it is shown in this frame.
struct ShownBox {
    Box* box = nullptr;
    Affine toScreen;
    /// What the masks above it leave of the screen.
    Rect clip = Screen::kBounds;
    /// The product of the canvas groups' at and above it.
    float alpha = 1;
    bool takesPointer = true;
    int order = 0;

    Rect ScreenRect() const { return toScreen.Around(box->lastRect()); }
};

/// A component that works on its object's box. Its fields can be changed at any time: the canvas notices.
class CanvasPart : public Component {
public:
    Box& box() const {
        if (!box_) box_ = object().GetOrAdd<Box>();
        return *box_;
    }

    // For the canvas.
    /// Changes whenever something changes that a layout depends on.
    virtual uint64_t LayoutFingerprint() const { return 0; }
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight([[maybe_unused]] float width) { return 0; }
    /// Whether a press within the box stops here.
    virtual bool IsSolid() const { return false; }
    virtual void Draw(DrawList&, const ShownBox&) {}

protected:
    void OnCreate() override { box(); }

private:
    mutable Ref<Box> box_;
};

/// Something drawn in a colour.
class Graphic : public CanvasPart {
public:
    Color color = kWhite;

    FIELDS(color)
};

template <class Part>
Part* IfEnabled(Part* part) {
    return part && part->enabled() ? part : nullptr;
}

/// Mixes numbers, flags and enumeration members into one number.
template <class... Values>
uint64_t Fingerprint(Values... values) {
    uint64_t mixed = 1;
    const auto add = [&mixed](auto value) {
        static_assert(std::is_scalar_v<decltype(value)>);
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof value);
        mixed = (mixed ^ bits) * 0x9e3779b97f4a7c15;
        mixed ^= mixed >> 32;
    };
    (add(values), ...);
    return mixed;
}

/// Calls a copy of the action, if it is set, since it may replace itself.
template <class... Parameters, class... Arguments>
void CallIfSet(std::function<void(Parameters...)> action, Arguments... arguments) {
    if (action) action(arguments...);
}

}  // namespace gf
