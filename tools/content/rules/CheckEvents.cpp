/*
 * Checks missions, daily bosses, pickup gachas, gifts and bonus rows against the catalogue. Much
 * of it concerns whole tables and not single rows: the mission pass gathers tower floors and
 * counts quests open to everyone, the boss pass gathers weekdays, and the verdict on each comes
 * after the last row has been read. Kill quests are compared with a set of wild monsters that has
 * to be built from the stages beforehand. Rewards of missions, bosses and gifts go through one
 * shared check.
 */
#include <fmt/format.h>

#include <set>

#include "content/rules/Catalogue.h"
#include "content/rules/Rules.h"
#include "data/master/MMission.h"
#include "engine/base/Strings.h"
#include "field/map/IntGrid.h"

namespace gf::content {
namespace {

// The board holds three, and must be able to replace one that is thrown away.
constexpr int kQuestsForEveryone = 4;
// WildMonsters goes over these slots, while FightsAnyone takes its range from IntGrid, up to the
// boss code.
constexpr int kFirstSlot = 100, kLastSlot = 109;

// TableOf gives no table for some gift types; the id is then left unchecked, but the count still
// has to be above 0.
void CheckReward(const Catalogue& all, const Value& row, const char* typeColumn, const char* idColumn,
                 const char* countColumn) {
    if (const KeyedRows* table = all.TableOf(MemberIn<GIFT_TYPE>(row[typeColumn]))) table->CheckNamed(row, idColumn);
    all.Expect(row[countColumn].AsInt() > 0, row, fmt::format("{} must be above 0", countColumn));
}

/// The monsters that live where kills count for quests.
std::set<int> WildMonsters(const Catalogue& all) {
    // seenGroups is shared by all stages, so a chain of groups that several stages use is walked
    // once.
    std::set<int> monsters, seenGroups;
    all.stages.ForEach([&](const Value& stage) {
        const auto type = MemberIn<MAP_TYPE>(stage["mapType"]);
        const bool isWild = type == MAP_TYPE::FIELD || type == MAP_TYPE::FIELD_DUNGEON || type == MAP_TYPE::DUNGEON;
        // TRN_052 is left out whatever its map type, so a monster found there alone does not
        // satisfy a kill quest.
        if (!isWild || MemberIn<MAPENUM>(stage["id"]) == MAPENUM::TRN_052) return;
        for (const char* column : {"spawnId", "spawnIdSub1", "spawnIdSub2"}) {
            // The insert is also what ends the loop. With groups 5 -> 7 -> 5, the second 5 is
            // refused and the walk stops, so a circle cannot hang it. The 0 that closes a chain
            // goes into the set as well and is looked up once at most.
            for (int id = stage[column].AsInt(); seenGroups.insert(id).second; id = all.spawns[id]["nextId"].AsInt()) {
                for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
                    if (all.spawns[id][fmt::format("spawn{}Count", slot)].AsInt() > 0)
                        monsters.insert(all.spawns[id][fmt::format("spawn{}", slot)].AsInt());
                }
            }
        }
    });
    return monsters;
}

// A slot needs both a monster and a count above 0; a monster with count 0, or a count without a
// monster, does not make a fight.
bool FightsAnyone(const Value& group) {
    for (int slot = IntGrid::kFirstSpawnCode; slot <= IntGrid::kBossSpawnCode; ++slot) {
        if (group[fmt::format("spawn{}", slot)].AsInt() != 0 && group[fmt::format("spawn{}Count", slot)].AsInt() > 0)
            return true;
    }
    return false;
}

void CheckKillQuest(const Catalogue& all, const Value& quest, const std::set<int>& wild) {
    all.Expect(!quest["condition2"].IsNull(), quest, "condition2 must name an element, or be 99 for any");
    all.Expect(quest["requireCount"].AsInt() > 0, quest, "requireCount must be above 0");
    // A condition3 of 0 names no particular monster and passes; another number has to be in the
    // wild set, or the quest could not be finished.
    const int monster = quest["condition3"].AsInt();
    all.Expect(monster == 0 || wild.contains(monster), quest,
               fmt::format("monster {} lives nowhere that kills count", monster));
}

void CheckMissions(const Catalogue& all) {
    const KeyedRows missions(all.build, "tables/MMissions.csv"), texts(all.build, "tables/MMissionTexts.csv");
    // Built once here, since it walks the stages and their spawn groups, and then lent to each
    // kill quest.
    const std::set<int> wild = WildMonsters(all);
    std::set<int> towerFloors;
    int forEveryone = 0;
    missions.ForEach([&](const Value& mission) {
        texts.CheckNamed(mission, "missionId");
        CheckReward(all, mission, "giftType", "rewardId", "rewardCount");
        const auto type = MemberIn<MISSION_TYPE>(mission["type"]);
        const bool isRandom = mission["id"].AsInt() >= MMission::randomMissionStartId;
        // Exactly one of the two must hold. A kill quest with an id from the random range passes,
        // and so does a CLEAR_MSPAWN below it; a CLEAR_MSPAWN inside the range or a kill quest
        // below it is reported.
        all.Expect(isRandom != (type == MISSION_TYPE::CLEAR_MSPAWN), mission,
                   "quests have ids from 2000000000, and tower floors below that");
        if (isRandom && mission["recommendPower"].AsFloat() == 0) ++forEveryone;
        switch (type) {
            case MISSION_TYPE::KILL_MONSTER: return CheckKillQuest(all, mission, wild);
            case MISSION_TYPE::BEEN_TO_MAP: return all.stages.CheckNamed(mission, "condition1");
            case MISSION_TYPE::CLEAR_MSPAWN:
                // Kept for the loop over tower stages further down, which is right only once the
                // missions have been read.
                towerFloors.insert(mission["condition1"].AsInt());
                // A group that does not exist skips this test, so the CheckNamed below reports the
                // missing id and no second message blames its monsters.
                all.Expect(!all.spawns.Has(mission["condition1"].AsInt()) ||
                               FightsAnyone(all.spawns[mission["condition1"].AsInt()]),
                           mission, "the floor's spawn group has no monster for its reward row to name");
                return all.spawns.CheckNamed(mission, "condition1");
            default: mission.Fail("a mission of this type can never be cleared");
        }
    });
    if (forEveryone < kQuestsForEveryone) missions.Error("at least four random quests need recommendPower 0");
    // The reverse of the mission check: there a mission must name a real spawn group, here a tower
    // stage's group must be named by some mission.
    all.stages.ForEach([&](const Value& stage) {
        if (MemberIn<MAP_TYPE>(stage["mapType"]) != MAP_TYPE::TOWER) return;
        all.Expect(towerFloors.contains(stage["spawnId"].AsInt()), stage, "no tower mission fights this spawnId");
    });
}

// The base item must carry odds for the gacha's own kind and for neither of the other two. The
// prize ids are then looked up in the table of that kind.
void CheckGacha(const Catalogue& all, const Value& gacha) {
    const auto type = MemberIn<GACHA_TYPE>(gacha["gachaType"]);
    const struct {
        GACHA_TYPE type;
        const char* odds;
        const KeyedRows& prizes;
    } kinds[] = {{GACHA_TYPE::EGG, "charRandom", all.monsters},
                 {GACHA_TYPE::CARD, "cardRandom", all.cards},
                 {GACHA_TYPE::EQUIPMENT, "equipRandom", all.equipment}};
    all.items.CheckNamed(gacha, "baseGachaItemId");
    const Value& box = all.items[gacha["baseGachaItemId"].AsInt()];
    for (const auto& kind : kinds) {
        const std::string odds = box[kind.odds].AsText();
        if (kind.type != type) {
            all.Expect(odds.empty(), gacha, fmt::format("the base item must not set {}", kind.odds));
            continue;
        }
        // The added semicolon lets the first entry match like the later ones, and keeps longer
        // numbers out: "6:1;5:20" becomes ";6:1;5:20" and holds ";6:", while ";16:1" does not.
        all.Expect(Contains(";" + odds, ";6:"), gacha, fmt::format("the base item's {} needs rank 6", kind.odds));
        kind.prizes.CheckOptional(gacha, "pickupData", '|');
        // The first showcase is required; the other three are checked as optional references.
        kind.prizes.CheckNamed(gacha, "showId1");
        for (const char* column : {"showId2", "showId3", "showId4"}) kind.prizes.CheckOptional(gacha, column);
    }
    all.Expect(gacha["price"].AsInt() > 0, gacha, "price must be above 0");
}

/// The code is appended to the date, and the whole must fit an id.
void CheckDailyCode(const Catalogue& all, const Value& row, const char* column) {
    // The length is tested on the text, because 07 and 7 are the same number but just the first
    // fills two places.
    const std::string code = row[column].AsText();
    all.Expect(code.size() == 2 && ParseInt(code), row, fmt::format("{} must be two digits", column));
}

void CheckDailyBosses(const Catalogue& all) {
    const KeyedRows bosses(all.build, "sheets/MDailyBosses.csv");
    std::set<std::string> days;
    bosses.ForEach([&](const Value& boss) {
        all.monsters.CheckNamed(boss, "useMonsterId");
        // The id column is passed as the count too, so a reward id of 0 is reported whatever the
        // reward's type.
        for (const std::string reward : {"joinBonus1", "joinBonus2", "killBonus"}) {
            const std::string value = reward + "Id";
            CheckReward(all, boss, (reward + "Type").c_str(), value.c_str(), value.c_str());
        }
        // References and rewards are checked for each boss, but an inactive or non-daily one needs
        // no code and does not help to cover the week.
        if (boss["active"].AsInt() != 1 || boss["dailyBoss"].AsInt() != 1) return;
        CheckDailyCode(all, boss, "bossCode");
        for (const std::string& day : Split(boss["dayCode"].AsText(), '|')) days.insert(day);
    });
    // One row with the day ALL covers the whole week; without it, each weekday has to turn up in
    // some active daily row.
    for (const char* day : {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}) {
        if (!days.contains(day) && !days.contains("ALL")) bosses.Error(fmt::format("there is no boss on {}", day));
    }
}

}  // namespace

void CheckEvents(const Catalogue& all) {
    CheckMissions(all);
    CheckDailyBosses(all);
    KeyedRows(all.build, "sheets/MPickupGachas.csv").ForEach([&](const Value& gacha) { CheckGacha(all, gacha); });
    KeyedRows(all.build, "sheets/MGifts.csv").ForEach([&](const Value& gift) {
        CheckReward(all, gift, "giftType", "targetId", "giftCount");
        // The code is looked at for daily gifts alone, so other gifts may leave it empty.
        if (gift["dailyGift"].AsInt() == 1) CheckDailyCode(all, gift, "dailyGiftCode");
    });
    KeyedRows(all.build, "sheets/MBonusExtras.csv").ForEach([&](const Value& bonus) {
        const int percent = bonus["dmgExtra"].AsInt();
        all.Expect(percent == 0 || percent > 100, bonus, "dmgExtra is the whole factor, so 100 or less is no bonus");
    });
}

}  // namespace gf::content
