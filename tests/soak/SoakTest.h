#pragma once

#include "soak/RandomPlayer.h"
#include "soak/Round.h"
#include "support/DetailTest.h"

namespace gf {

/// A round of a survival check. Its seed decides the language, the date and every roll.
class SoakTest : public DetailTest {
protected:
    SoakTest();

    /// Takes a new player past the tutorial and gives them some of everything, at every stage of growth.
    void BecomeRich();
    /// Random play. Now and then it must find its way back to the field, and with `travels` it then takes a shortcut.
    void Roam(int inputs, bool travels);

    RandomStream dice;
    RandomPlayer player;

private:
    /// To a map or a menu that chance would seldom reach.
    void TakeAShortcut();
};

}  // namespace gf
