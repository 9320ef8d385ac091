#pragma once

#include <functional>
#include <string>
#include <vector>

#include "soak/SoakTest.h"

namespace gf {

/// Makes, through the menus, one of each kind of deal that has to be stored whole or not at all.
class TradingTest : public SoakTest {
protected:
    struct Deal {
        std::string name;
        /// Ends after the last press that it takes.
        std::function<void()> make;
        /// Whether the screen then tells of success.
        std::function<bool()> looksDone;
    };

    TradingTest() { options.language = "en"; }

    /// In the lobby: gives the player what the deals need.
    void StockUp();
    std::vector<Deal> Deals();
    /// Tells whether it looked done.
    bool Make(const Deal& deal);
    /// From wherever a deal has left the screen. The way is found by chance, and may lead through other deals.
    void Leave();

    /// The wallet, characters, cards, equipment and items, as the database has them.
    static std::string Holdings();

private:
    int spareCard_ = 0, youngPiece_ = 0, grownCard_ = 0, ripePiece_ = 0, ripeCharacter_ = 0, box_ = 0, candy_ = 0;
};

}  // namespace gf
