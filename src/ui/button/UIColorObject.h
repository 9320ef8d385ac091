#pragma once

#include "engine/object/Object.h"

namespace gf {

class Graphic;

/// One coloured part of a button: an object with an image or a label.
struct UIColorObject {
    // The part is an image or a label alike, so one form serves both.
    void GameObjectOn(float tranTime) { ChangeColor(onColor, tranTime); }
    void GameObjectOff(float tranTime) { ChangeColor(offColor, tranTime); }
    void ForceGameObjectOn() { ForceChangeColor(onColor); }
    void ForceGameObjectOff() { ForceChangeColor(offColor); }

    /// Does nothing while the part is hidden.
    void ChangeColor(Color color, float tranTime);
    void ForceChangeColor(Color color);
    /// Flashes twice and ends in the on colour.
    void Blink();
    bool processing() const { return static_cast<bool>(blink_); }

    Color onColor;
    Color offColor;
    Ref<Object> gameObject;

    FIELDS(onColor, offColor, gameObject)

private:
    Ref<Graphic> Target() const;

    RoutineHandle co, blink_;
};

}  // namespace gf
