#pragma once

#include <optional>
#include <string>

#include "engine/object/Object.h"
#include "field/map/GroundPosition.h"

/// What a player could see and aim at on the field. All but the first need a main character.
namespace gf::pilot {

/// Whether there is a main character, and no menu stops it.
bool IsFieldFree();
Cell HeroCell();

/// The warp or the NPC's place of that name on this map. Throws std::runtime_error when there is none.
Ref<Object> FindWarp(const std::string& name);
Ref<Object> FindNpc(const std::string& name);
/// The nearest drop when it lies close by, and else the nearest living monster, if any.
Ref<Object> NearestPrey();

/// The middle of what takes its taps.
Vec2 AimAt(const Object& thing);
/// On the screen, and under no part of the HUD.
bool IsTappable(Vec2 worldPoint);
/// Bare ground in view, some way along a path to `goal` that sets off no other warp.
std::optional<Cell> NextStop(Cell goal);

}  // namespace gf::pilot
