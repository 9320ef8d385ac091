#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Value.h"

/// What a player could see and reach. A name is an object's name or the end of its path, with or without "(Clone)";
/// "cell[2]" is the third visible object that "cell" names, and "text=Skip" is a label showing that text.
namespace gf::pilot {

/// Scripts count from the top left corner, as a screenshot does; the engine counts from the bottom left.
Vec2 FlipY(Vec2 point);

bool IsVisible(const std::string& name);
/// A screen point at which a press reaches that object. Throws std::runtime_error when it is hidden or covered.
Vec2 PointOn(const std::string& name);
std::optional<Vec2> PointOnIfAny(const std::string& name);
/// None too while the button there is deaf.
std::optional<Vec2> ReadyPointOn(const std::string& name);

/// Whether a visible label holds that text.
bool IsTextShown(const std::string& text);
/// The visible labels and buttons, each with its path, text and rect.
Value DescribeScreen();
/// The paths of the visible labels whose text does not fit their box.
std::vector<std::string> OverflowingLabels();

}  // namespace gf::pilot
