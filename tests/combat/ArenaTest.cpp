#include "data/player/DbHelperPlayer.h"
#include "data/player/PlayerData.h"
#include "data/player/TPlayerCharacter.h"
#include "pilot/ScreenReader.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

/// The starter, whom every player has, at a level, with what its levels have given.
class ArenaTest : public FieldTest {
protected:
    /// Fights up the arena until the starter falls, and tells how many floors it won.
    int FloorsWon(int level, bool pointsSpent) {
        ReachLobby();
        TPlayerCharacter row = *Owned().GetPlayerData(kStarter)->tPlayerCharacter;
        int points = row.statusPoint;
        for (int reached = 2; reached <= level; ++reached) points += kPointsPerLevel + reached / 25;
        row.level = level;
        // As the tutorial teaches: half into the main stat and half into health.
        row.Str += pointsSpent ? points / 2 : 0;
        row.Vit += pointsSpent ? points - points / 2 : 0;
        row.statusPoint = pointsSpent ? 0 : points;
        row.SaveToPlayerDB();
        Owned().ClearAllPlayerData();
        try {
            Enter(MAPENUM::PUD_TOWER_062);
        } catch (const std::exception&) {
            Play("await alert_menu/no\nwait 1\ntap alert_menu/no");  // A review is asked for from level 8.
        }
        for (int floor = 1;; ++floor) {
            try {
                Play("hunt floors >= " + std::to_string(floor) + " 300");
            } catch (const std::exception&) {
                return floor - 1;
            }
        }
    }

    static constexpr int kStarter = 1, kPointsPerLevel = 8;
};

struct Climb {
    int level;
    bool pointsSpent;
    int floors;
};

class ArenaClimb : public ArenaTest, public testing::WithParamInterface<Climb> {};

// The pilot's hunt on the first field reaches level 10 eight minutes after the tutorial, so a newcomer has it within
// the first half hour. The floors without a boss are a few levels apart; the fifth has the first boss, which waits
// until a climber can outlast it.
TEST_P(ArenaClimb, FloorsWonByTheStarter) {
    EXPECT_EQ(FloorsWon(GetParam().level, GetParam().pointsSpent), GetParam().floors);
}

INSTANTIATE_TEST_SUITE_P(, ArenaClimb, testing::Values(Climb{10, false, 1}, Climb{8, true, 3}, Climb{13, true, 4}),
                         [](const auto& climb) {
                             return "Level" + std::to_string(climb.param.level) +
                                    (climb.param.pointsSpent ? "" : "WithPointsLeft");
                         });

}  // namespace
}  // namespace gf
