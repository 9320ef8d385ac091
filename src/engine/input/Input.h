#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace gf {

enum class Key { None, Backspace, Delete, Enter, Escape, Left, Right, Home, End };

struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        /// Typed or pasted.
        Text,
        /// What an input method has composed so far; it replaces the previous composition.
        Composition,
        KeyPress,
    };

    Kind kind = Kind::PointerMove;
    /// On the screen, in canvas units. For the pointer events and the wheel.
    Vec2 position{0};
    /// Notches away from the player.
    float wheel = 0;
    std::string text;
    Key key = Key::None;
};

/// The one pointer, and the keyboard.
namespace Input {

/// From the window or the pilot. A frame takes at most one press or release, so the quickest click is still seen held.
void Post(InputEvent event);
/// For the frame loop.
void BeginFrame();

/// This frame's events.
const std::vector<InputEvent>& Events();
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
bool WasKeyPressed(Key key);

/// Set while an input field has the focus, so that the window turns its input method on.
inline bool wantsText = false;

}  // namespace Input
}  // namespace gf
