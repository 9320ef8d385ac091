#pragma once

#include "engine/canvas/Box.h"
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace gf {

/// A test with one canvas and a pointer. Points are on the screen, from its bottom left corner.
class CanvasTest : public WorldTest {
protected:
    /// Takes the canvas's children, as a YAML map in braces.
    void Show(const std::string& children) {
        canvas = Spawn("{Canvas: {}, children: " + children + "}");
        RunFrames(2);
    }

    template <class T>
    Ref<T> Find(std::string_view name) const {
        return canvas->FindBelow(name)->Get<T>();
    }

    static void Post(InputEvent event) {
        Input::Post(std::move(event));
        RunFrames();
    }
    static void Down(Vec2 point) { Post({InputEvent::Kind::PointerDown, point}); }
    static void Move(Vec2 point) { Post({InputEvent::Kind::PointerMove, point}); }
    static void Up(Vec2 point) { Post({InputEvent::Kind::PointerUp, point}); }
    static void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    Ref<Object> canvas;
};

}  // namespace gf
