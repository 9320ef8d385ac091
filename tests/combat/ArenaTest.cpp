#include <numeric>

#include "core/Define.h"
#include "data/master/MMonster.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/PlayerData.h"
#include "data/player/TPlayerCharacter.h"
#include "data/save/PlayingDataSave.h"
#include "field/map/WarpPoint.h"
#include "pilot/ScreenReader.h"
#include "rules/boost/Products.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

/// A character that a newcomer has, leading at a level, with what its levels have given.
class ArenaTest : public FieldTest {
protected:
    /// The floors won by the same climber in games of their own, one for each of kSeeds. Whatever changes the number
    /// of rolls in a fight, a harder blow too, deals all the later rolls differently, and a climb may then end a
    /// floor sooner or later: what holds is what they win on the whole.
    std::vector<int> FloorsWonOverSeeds(int species, int level, bool pointsSpent, bool equipped, bool boosted = false) {
        std::vector<int> floors;
        for (const uint64_t seed : kSeeds) {
            const TempFolder game, tally;
            options.dataFolder = game.path();
            options.seed = seed;
            EarlierVisit([&] {
                const int won = FloorsWon(species, level, pointsSpent, equipped, boosted);
                WriteFileSafely(tally.path() / "floors", std::to_string(won));
            });
            floors.push_back(std::stoi(ReadFile(tally.path() / "floors").value()));
        }
        return floors;
    }

    static double Mean(const std::vector<int>& floors) {
        return std::accumulate(floors.begin(), floors.end(), 0.) / static_cast<double>(floors.size());
    }

    /// Fights up the arena until the character falls, and tells how many floors it won. An equipped character wields
    /// the weapon that its level's coins buy, and has two more characters of its level along as pets. A boosted one
    /// has the advert's doubled attack.
    int FloorsWon(int species, int level, bool pointsSpent, bool equipped, bool boosted) {
        ReachLobby();
        if (boosted) NonProductAtkPlus::Instance()->ActivateAfterAds();
        const int id = Raise(species, level, pointsSpent);
        Owned().EquipCharacter(id);
        if (equipped) {
            int pets = 0;
            for (const int pet : {kStarter, kSecond, kCookiePup}) {
                if (pet != species && pets++ < kPets) Owned().EquipPet(Raise(pet, level, pointsSpent));
            }
            Owned().Equip(Owned().GetEquipment(WeaponFor(MMonster::Get(species)->Type(), level), false), false);
        }
        Owned().ClearAllPlayerData();
        try {
            Enter(MAPENUM::PUD_TOWER_062);
        } catch (const std::exception&) {
            Play("await alert_menu/no\nwait 1\ntap alert_menu/no");  // A review is asked for from level 8.
        }
        // A climber means to stay, so a chase that ends by the way out does not carry it off.
        for (const Ref<WarpPoint>& warp : Object::FindComponents<WarpPoint>()) warp->warpAble = false;
        for (int floor = 1;; ++floor) {
            try {
                Play("hunt floors >= " + std::to_string(floor) + " 300");
            } catch (const std::exception&) {
                return floor - 1;
            }
        }
    }

    /// Brings an owned character of that species to the level, and to full health as every level-up does.
    int Raise(int species, int level, bool pointsSpent) {
        const int id = species == kStarter ? kStarter : species == kSecond ? kSecondId : *Owned().GetCharacter(species);
        TPlayerCharacter row = *Owned().GetPlayerData(id)->tPlayerCharacter;
        int points = row.statusPoint;
        for (int reached = 2; reached <= level; ++reached) points += kPointsPerLevel + reached / 25;
        row.level = level;
        // Half into the main stat that the tutorial names for the type, and half into health.
        MainStat(row, MMonster::Get(species)->Type()) += pointsSpent ? points / 2 : 0;
        row.Vit += pointsSpent ? points - points / 2 : 0;
        row.statusPoint = pointsSpent ? 0 : points;
        row.SaveToPlayerDB();
        Saved().GetHP(species);
        Saved().SetHP(species, Define::MAX_HPSP);
        return id;
    }

    /// The town's weapon for the type, of the best rank that kills at that level have paid for.
    static int WeaponFor(CHARACTER_TYPE type, int level) {
        const int rank =
            static_cast<int>(std::ranges::count_if(kWeaponLevels, [level](int from) { return level >= from; }));
        const int first = type == CHARACTER_TYPE::AGI   ? kFirstFork
                          : type == CHARACTER_TYPE::INT ? kFirstWand
                                                        : kFirstKnife;
        return first + rank - 1;
    }

    static int_& MainStat(TPlayerCharacter& row, CHARACTER_TYPE type) {
        return type == CHARACTER_TYPE::AGI ? row.Dex : type == CHARACTER_TYPE::INT ? row.Int : row.Str;
    }

public:
    static constexpr uint64_t kSeeds[] = {1, 2, 3};
    /// A new player owns the starter and, as its second row, a Berrymouse (kSecond).
    static constexpr int kStarter = 1, kSecond = 7, kSecondId = 2, kCookiePup = 206, kPointsPerLevel = 8, kPets = 2;
    static constexpr int kFirstKnife = 1, kFirstWand = 7, kFirstFork = 19;
    /// The levels from which kills have paid for each rank of the town's weapons.
    static constexpr int kWeaponLevels[] = {1, 15, 30, 60, 105};
};

/// The starter and the tutorial's hatchlings, one of each type and element that can hatch.
enum Species { Starter = 1, CookiePup = 206, MilkKitten = 226, MochiBunny = 270, Honeybumble = 276 };

/// What the character's levels have given it: points left unspent, points spent, or spent with a weapon and pets.
enum class Kit { PointsLeft, Bare, Equipped };

struct Climb {
    Species species;
    int level;
    Kit kit;
    int floors;
};

void PrintTo(const Climb& climb, std::ostream* out) { *out << climb.species << " at " << climb.level; }

class ArenaClimb : public ArenaTest, public testing::WithParamInterface<Climb> {};

// The pilot's hunt on the first field reaches level 10 eight minutes after the tutorial, so a newcomer has it within
// the first half hour. Each floor is won a few levels after the one before by the starter and by each hatchling whose
// points go where the tutorial says, whatever its element, the boss floors from the fifth on too, up to the thirtieth
// at about four levels a floor; with the weapon and the pets of its level a character climbs sooner. A climb's mean
// over the seeds stays within a floor of the floors recorded for it.
TEST_P(ArenaClimb, FloorsWonByANewcomer) {
    const Climb& climb = GetParam();
    const std::vector<int> floors =
        FloorsWonOverSeeds(climb.species, climb.level, climb.kit != Kit::PointsLeft, climb.kit == Kit::Equipped);
    EXPECT_NEAR(Mean(floors), climb.floors, 1) << testing::PrintToString(floors);
}

constexpr Climb kClimbs[] = {
    {Starter, 10, Kit::PointsLeft, 1}, {Starter, 8, Kit::Bare, 3},          {Starter, 13, Kit::Bare, 4},
    {Starter, 19, Kit::Bare, 6},       {Starter, 23, Kit::Bare, 7},         {Starter, 27, Kit::Bare, 9},
    {Starter, 13, Kit::Equipped, 5},   {Starter, 25, Kit::Equipped, 9},     {MochiBunny, 8, Kit::Bare, 2},
    {MochiBunny, 12, Kit::Bare, 3},    {MochiBunny, 20, Kit::Bare, 5},      {MochiBunny, 28, Kit::Bare, 9},
    {MilkKitten, 18, Kit::Bare, 5},    {MilkKitten, 24, Kit::Bare, 7},      {MilkKitten, 16, Kit::Equipped, 5},
    {CookiePup, 20, Kit::Bare, 6},     {CookiePup, 16, Kit::Equipped, 5},   {Honeybumble, 18, Kit::Bare, 4},
    {Honeybumble, 24, Kit::Bare, 7},   {Honeybumble, 18, Kit::Equipped, 6}, {Starter, 38, Kit::Bare, 10},
    {Starter, 54, Kit::Bare, 15},      {Starter, 75, Kit::Bare, 20},        {Starter, 124, Kit::Bare, 30},
    {Starter, 47, Kit::Equipped, 15},  {Starter, 65, Kit::Equipped, 20},    {Starter, 106, Kit::Equipped, 30},
    {MilkKitten, 106, Kit::Bare, 26},  {Honeybumble, 130, Kit::Bare, 30},
};

std::string NameOf(const testing::TestParamInfo<Climb>& climb) {
    constexpr std::pair<Species, const char*> kNames[] = {{Starter, ""},
                                                          {CookiePup, "CookiePup"},
                                                          {MilkKitten, "MilkKitten"},
                                                          {MochiBunny, "MochiBunny"},
                                                          {Honeybumble, "Honeybumble"}};
    const auto named = std::ranges::find(kNames, climb.param.species, &std::pair<Species, const char*>::first);
    const char* kit = climb.param.kit == Kit::PointsLeft ? "WithPointsLeft"
                      : climb.param.kit == Kit::Equipped ? "Equipped"
                                                         : "";
    return std::string(named->second) + "Level" + std::to_string(climb.param.level) + kit;
}

INSTANTIATE_TEST_SUITE_P(, ArenaClimb, testing::ValuesIn(kClimbs), NameOf);

TEST_F(ArenaTest, AHarderBlowWinsAtLeastAsManyFloorsOnTheWhole) {
    // All are played before any is judged: a game of its own would take a failure so far for its own.
    std::vector<std::pair<std::vector<int>, std::vector<int>>> climbs;
    for (const auto& [species, level] : {std::pair{Starter, 19}, {MochiBunny, 20}, {Honeybumble, 18}}) {
        climbs.emplace_back(FloorsWonOverSeeds(species, level, true, false),
                            FloorsWonOverSeeds(species, level, true, false, true));
    }
    for (const auto& [plain, boosted] : climbs)
        EXPECT_GE(Mean(boosted), Mean(plain))
            << testing::PrintToString(plain) << " " << testing::PrintToString(boosted);
}

}  // namespace
}  // namespace gf
