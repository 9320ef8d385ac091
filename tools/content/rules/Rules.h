#pragma once

#include "content/Build.h"

namespace gf::content {

struct Catalogue;

/// Checks what the game takes on trust from its tables, its sheets and a new player's rows. Most breaches are silent
/// in play: a box that gives nothing, a passive that never acts, a tutorial that waits for ever.
void CheckRules(Build& build);

/// Items, boxes, shops and drops.
void CheckItems(const Catalogue& all);
/// Monsters, equipment and cards, their skills, and the level table.
void CheckCollection(const Catalogue& all);
void CheckPassives(const Catalogue& all);
/// Stages and their spawn groups.
void CheckSpawns(const Catalogue& all);
/// Missions and the live sheets.
void CheckEvents(const Catalogue& all);
void CheckNewPlayer(const Catalogue& all);

}  // namespace gf::content
