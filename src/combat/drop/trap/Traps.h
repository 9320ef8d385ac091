#pragma once

#include "combat/drop/trap/DropTrapBase.h"

namespace gf {

// The traps that strike once. Their traits are listed together in Traps.cpp.

struct DropBlizzardTrap : DropTrapBase {
    DropBlizzardTrap();
};

struct DropBurstTrap : DropTrapBase {
    DropBurstTrap();
};

/// Sets off on the main character too, and spares nobody.
struct DropChaosTrap : DropTrapBase {
    DropChaosTrap();
};

struct DropShockWaveTrap : DropTrapBase {
    DropShockWaveTrap();
};

struct DropSlowTrap : DropTrapBase {
    DropSlowTrap();
};

struct DropStatusDownTrap : DropTrapBase {
    DropStatusDownTrap();
};

struct DropStunTrap : DropTrapBase {
    DropStunTrap();
};

struct DropFirePillaTrap : DropTrapBase {
    DropFirePillaTrap();

    /// For the attacks that lay one under their target.
    static void DropAt(const Actor& actor);
};

/// Whoever sets it off, it heals the main character.
class DropAllHealTrap : public DropTrapBase {
public:
    DropAllHealTrap();

protected:
    void DoSkill(const Actors& actors) override;
};

class DropBlackHoleTrap : public DropTrapBase {
public:
    DropBlackHoleTrap();

protected:
    void TrapDamageCore(const Actors& actors) override;
};

}  // namespace gf
