#pragma once

namespace gf {

class DrawList;

/// Moves everything on by one frame that took that long.
void RunFrame(double realSeconds);

/// Replaces the list's content with the present picture: the world, then the canvases.
void BuildDrawList(DrawList& list);

/// Destroys every object, so that each gets to finish properly.
void DestroyWorld();

}  // namespace gf
