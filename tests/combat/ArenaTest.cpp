#include "data/master/MMonster.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/PlayerData.h"
#include "data/player/TPlayerCharacter.h"
#include "pilot/ScreenReader.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

/// A character that a newcomer has, leading at a level, with what its levels have given.
class ArenaTest : public FieldTest {
protected:
    /// Fights up the arena until the character falls, and tells how many floors it won.
    int FloorsWon(int species, int level, bool pointsSpent) {
        ReachLobby();
        const int id = species == kStarter ? kStarter : *Owned().GetCharacter(species);
        Owned().EquipCharacter(id);
        TPlayerCharacter row = *Owned().GetPlayerData(id)->tPlayerCharacter;
        int points = row.statusPoint;
        for (int reached = 2; reached <= level; ++reached) points += kPointsPerLevel + reached / 25;
        row.level = level;
        // Half into the main stat that the tutorial names for the type, and half into health.
        MainStat(row, MMonster::Get(species)->Type()) += pointsSpent ? points / 2 : 0;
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

    static int_& MainStat(TPlayerCharacter& row, CHARACTER_TYPE type) {
        return type == CHARACTER_TYPE::AGI ? row.Dex : type == CHARACTER_TYPE::INT ? row.Int : row.Str;
    }

public:
    static constexpr int kStarter = 1, kPointsPerLevel = 8;
};

/// The starter and the tutorial's hatchlings, one of each type and element that can hatch.
enum Species { Starter = 1, CookiePup = 206, MilkKitten = 226, MochiBunny = 270, Honeybumble = 276 };

struct Climb {
    Species species;
    int level;
    bool pointsSpent;
    int floors;
};

void PrintTo(const Climb& climb, std::ostream* out) { *out << climb.species << " at " << climb.level; }

class ArenaClimb : public ArenaTest, public testing::WithParamInterface<Climb> {};

// The pilot's hunt on the first field reaches level 10 eight minutes after the tutorial, so a newcomer has it within
// the first half hour. The floors without a boss are a few levels apart for the starter and for each hatchling whose
// points go where the tutorial says, whatever its element; the fifth has the first boss, which waits until a climber
// can outlast it.
TEST_P(ArenaClimb, FloorsWonByANewcomer) {
    EXPECT_EQ(FloorsWon(GetParam().species, GetParam().level, GetParam().pointsSpent), GetParam().floors);
}

constexpr Climb kClimbs[] = {
    {Starter, 10, false, 1},   {Starter, 8, true, 3},     {Starter, 13, true, 4},
    {MochiBunny, 8, true, 2},  {MochiBunny, 12, true, 3}, {MochiBunny, 20, true, 4},
    {MilkKitten, 18, true, 4}, {CookiePup, 20, true, 4},  {Honeybumble, 18, true, 4},
};

std::string NameOf(const testing::TestParamInfo<Climb>& climb) {
    constexpr std::pair<Species, const char*> kNames[] = {{Starter, ""},
                                                          {CookiePup, "CookiePup"},
                                                          {MilkKitten, "MilkKitten"},
                                                          {MochiBunny, "MochiBunny"},
                                                          {Honeybumble, "Honeybumble"}};
    const auto named = std::ranges::find(kNames, climb.param.species, &std::pair<Species, const char*>::first);
    return std::string(named->second) + "Level" + std::to_string(climb.param.level) +
           (climb.param.pointsSpent ? "" : "WithPointsLeft");
}

INSTANTIATE_TEST_SUITE_P(, ArenaClimb, testing::ValuesIn(kClimbs), NameOf);

}  // namespace
}  // namespace gf
