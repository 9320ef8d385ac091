/*
 * Holds each table of a new player's database to an exact number of rows, then checks what those
 * rows contain. Row ids decide which rule applies: in the character and item tables, row 1 and row
 * 2 have different duties. Characters, cards and equipment that the tutorial will equip share a
 * check that they are unequipped and can evolve, which looks at the player's row and at the master
 * row it names.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/rules/Catalogue.h"
#include "content/rules/Rules.h"

// The tutorial points at cells and buttons by their position, so it waits for ever unless a new player's rows are
// just so. The Evolve button, which only things with an evolution have, is one of those that it counts.
namespace gf::content {
namespace {

constexpr int kStarter = 1;
constexpr int kHatchlings[] = {235, 270, 276, 206, 226};
constexpr int kStartingPoints = 50;
constexpr int kFirstPotion = 1;

/// A table of the new player's database, whose row ids must be exactly 1 to `count`.
KeyedRows PlayerRows(const Catalogue& all, const char* table, int count) {
    KeyedRows rows(all.build, fmt::format("player/{}.csv", table));
    // The two passes look in opposite directions: this one finds ids that are missing, the next
    // finds rows beyond the count. With a count of 0 this loop does nothing, and a row with id 1
    // is already one too many.
    for (int id = 1; id <= count; ++id) rows.Require(id);
    rows.ForEach(
        [&](const Value& row) { all.Expect(row["id"].AsInt() <= count, row, "a new player has no such row"); });
    return rows;
}

/// Gives the master row that `column` names.
const Value& CheckUnusedAndEvolving(const Catalogue& all, const Value& row, const char* column,
                                    const KeyedRows& masters) {
    // Comes before the lookup, so that a wrong id is reported as such before the master's columns
    // are judged.
    masters.CheckNamed(row, column);
    // The reference points into masters, so that table has to outlive its use; callers pass tables
    // of the catalogue.
    const Value& master = masters[row[column].AsInt()];
    all.Expect(row["isEquip"].AsInt() == 0, row, "the tutorial equips this, so isEquip must be 0");
    all.Expect(!IdsIn(master["rebornToId"]).empty(), row, "the tutorial needs this to have an evolution");
    return master;
}

void CheckCharacters(const Catalogue& all) {
    // These ids are written into this check and not found in a player's row, so their existence
    // has to be asked for separately.
    for (const int hatchling : kHatchlings) all.monsters.Require(hatchling);
    all.monsters.Require(kStarter);
    PlayerRows(all, "TPlayerCharacters", 2).ForEach([&](const Value& row) {
        const int monster = row["baseMonsterId"].AsInt();
        if (row["id"].AsInt() == 1) {
            all.Expect(
                monster == kStarter && row["isEquip"].AsInt() == 1 && row["statusPoint"].AsInt() == kStartingPoints,
                row, "row 1 must be monster 1, the main character, with 50 points");
            // Row 1 has to be equipped from the start, so it must not reach the check below, which
            // demands isEquip 0.
            return;
        }
        CheckUnusedAndEvolving(all, row, "baseMonsterId", all.monsters);
        // Neither the starter nor a hatchling, so that monster 235, say, is refused here even
        // though it exists and may evolve.
        all.Expect(monster != kStarter && std::ranges::count(kHatchlings, monster) == 0, row,
                   "row 2 must be neither the starter nor one of the tutorial's hatchlings");
    });
}

void CheckTutorialBox(const Catalogue& all, const Value& row) {
    const int itemId = row["itemId"].AsInt();
    const Value& box = all.items[itemId];
    // The null tests leave one kind of prize possible: odds for monsters must be there, those for
    // cards and equipment must not.
    all.Expect(MemberIn<ITEM_TYPE>(box["type"]) == ITEM_TYPE::BOX && !box["charRandom"].IsNull() &&
                   box["cardRandom"].IsNull() && box["equipRandom"].IsNull() && row["count"].AsInt() == 1,
               row, "row 1 must be one box with only charRandom");
    // The first pair fixes the element type, which lets the second be written in bare braces. Each
    // pair names a table and the column in which the box's id must not appear.
    for (const auto& [table, column] : {std::pair("tables/MShops.csv", "targetId"), {"tables/MDrops.csv", "dropId"}}) {
        for (const Value& other : all.build.Table(table))
            all.Expect(other[column].AsInt() != itemId, other, "nothing may hand out the tutorial's box");
    }
}

}  // namespace

void CheckNewPlayer(const Catalogue& all) {
    // A count of 0 means that the table must exist without rows for a new player.
    PlayerRows(all, "TUserDatas", 0);
    PlayerRows(all, "TWallets", 1);
    CheckCharacters(all);
    PlayerRows(all, "TPlayerCards", 1).ForEach([&](const Value& row) {
        // The shared check hands back the master row, because the active skill is a column of the
        // card itself and not of the player's copy.
        const Value& card = CheckUnusedAndEvolving(all, row, "cardId", all.cards);
        all.Expect(row["level"].AsInt() == 0 && card["activeSkillId"].AsInt() != 0, row,
                   "the tutorial needs a level 0 card with an active skill");
    });
    PlayerRows(all, "TPlayerEquipments", 1).ForEach([&](const Value& row) {
        CheckUnusedAndEvolving(all, row, "equipmentId", all.equipment);
        all.Expect(row["level"].AsInt() == 0, row, "the tutorial needs a level 0 piece");
    });
    PlayerRows(all, "TPlayerItems", 2).ForEach([&](const Value& row) {
        // Row 1 is the box and leaves here; the potion rule below is meant for row 2.
        if (row["id"].AsInt() == 1) return CheckTutorialBox(all, row);
        all.Expect(row["itemId"].AsInt() == kFirstPotion && row["count"].AsInt() > 0, row,
                   "row 2 must hold item 1, which skipping the tutorial looks for");
    });
}

}  // namespace gf::content
