#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace gf {
class Monster;
}

namespace gf::bench {

class Rig;

/// A fight on a full-size field that goes on for as long as it is stepped: the main character finds its own targets
/// and never falls.
class Fight {
public:
    /// How many of each are kept on the field at all times.
    struct Clutter {
        int drops = 0, traps = 0, effects = 0, numbers = 0;
    };

    /// The monsters roam, die and return as on any field.
    Fight(Rig& rig, int monsters);
    ~Fight();

    /// Brings every monster into view and sets it on the main character. None of them dies from now on.
    void GatherMonsters();
    /// Adds clones of the pets until the player's side has that many.
    void GrowParty(int size);

    /// Lets the fight get going, and then starts the meter anew.
    void WarmUp();
    /// One frame. Making up for the clutter that has gone is metered with it.
    void Step();

    Clutter clutter;

private:
    void TopUpClutter();

    Rig& rig_;
    std::vector<Ref<Monster>> gathered_;
    /// Picks the kind of each new piece of clutter.
    size_t turn_ = 0;
};

}  // namespace gf::bench
