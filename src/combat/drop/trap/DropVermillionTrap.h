#pragma once

#include "combat/drop/trap/DropTrapBase.h"

namespace gf {

/// Draws the monsters in and blasts them away, three times over.
class DropVermillionTrap : public DropTrapBase {
public:
    DropVermillionTrap();

protected:
    void DoSkill(const Actors& actors) override;

private:
    void Pull(int round);
    void Burst(int round);
    Routine PullInOnceLanded(Ref<Actor> monster);
};

}  // namespace gf
