/*
 * Goes through the catalogue's monsters, equipment, cards and active skills row by row, then
 * through the level table, and reports values outside what the rules allow. Monsters, equipment
 * and cards first share one check of rank and evolution, then go on to columns of their own. No
 * result is kept from one row to the next; the catalogue is read for cross-references and for the
 * pictures that rows imply.
 */
#include <fmt/format.h>

#include "content/rules/Catalogue.h"
#include "content/rules/Rules.h"
#include "core/Define.h"
#include "core/Effect.h"
#include "data/master/RankTable.h"

namespace gf::content {
namespace {

constexpr int kRankUpsToEvolve = 10;
constexpr int kExtraSkillSlots = 6;
// The tutorial waits to see experience above 0, which a level-up from its first kill would take away again.
constexpr int kTutorialKillExp = 200;

// The limit matters just for a row with an evolution. With rebornToId set, a maxRebirth of 10 or 0
// passes and 4 is reported; without it, 4 passes too.
void CheckRankAndEvolution(const Catalogue& all, const KeyedRows& table, const Value& row) {
    const int rank = row["rank"].AsInt();
    all.Expect(rank >= 1 && rank <= kTopRank, row, "rank must be 1 to 6");
    table.CheckOptional(row, "rebornToId");
    const int limit = row["maxRebirth"].AsInt();
    all.Expect(IdsIn(row["rebornToId"]).empty() || limit == 0 || limit >= kRankUpsToEvolve, row,
               "maxRebirth is below the ten rank-ups that evolving takes");
}

void CheckMonster(const Catalogue& all, const Value& monster) {
    CheckRankAndEvolution(all, all.monsters, monster);
    for (const char* column : {"baseAtkPercent", "baseMatkPercent"}) {
        // Both ends are allowed. A factor written as 1.5 instead of 150 falls below 50 and is
        // reported.
        const float percent = monster[column].AsFloat();
        all.Expect(percent >= 50 && percent <= 200, monster, fmt::format("{} must be near 100", column));
    }
    all.Expect(monster["extraSkillSlot"].AsInt() <= kExtraSkillSlots, monster, "extraSkillSlot must be at most 6");
    all.ExpectPicture(monster, "character_texture", monster["assetCode"].AsText());
    const int legs = monster["leg"].AsInt();
    all.Expect(legs == 0 || legs == 2 || legs == 4, monster, "leg must be 0, 2 or 4");
    for (const char* column : {"size", "attackSpeed"})
        all.Expect(monster[column].AsFloat() > 0, monster, fmt::format("{} must be above 0", column));
    all.Expect(MemberIn<CHARACTER_TYPE>(monster["type"]) != CHARACTER_TYPE::NONE, monster,
               "type must be STR, AGI or INT, or the monster gets no stats");
    MemberIn<SE_ATK>(monster["atkSound"]);
}

void CheckEquipment(const Catalogue& all, const Value& piece) {
    CheckRankAndEvolution(all, all.equipment, piece);
    const int id = piece["id"].AsInt();
    // The picture below is named after id, while the sheets look a piece up by equipmentId, so the
    // two have to agree.
    all.Expect(piece["equipmentId"].AsInt() == id, piece, "equipmentId must equal id");
    all.ExpectPicture(piece, kItemBundle, fmt::format("eq_texture/{}", id));
    const auto type = MemberIn<EQUIPMENT_TYPE>(piece["type"]);
    all.Expect(type != EQUIPMENT_TYPE::NONE, piece, "type is missing");
    // Reads as "if it is a hat, then it has a size"; other types pass whatever their size is.
    all.Expect(type != EQUIPMENT_TYPE::HAT || piece["size"].AsFloat() > 0, piece, "a hat needs a size above 0");
}

void CheckCard(const Catalogue& all, const Value& card) {
    CheckRankAndEvolution(all, all.cards, card);
    all.monsters.CheckNamed(card, "monsterId");
    all.activeSkills.CheckOptional(card, "activeSkillId");
    // The picture hangs on the rank and not on the card, so cards of rank 3 share card_texture/3.
    all.ExpectPicture(card, kItemBundle, fmt::format("card_texture/{}", card["rank"].AsInt()));
    all.Expect(MemberIn<CARD_TYPE>(card["type"]) != CARD_TYPE::NONE, card, "type must name a deck");
}

void CheckActiveSkill(const Catalogue& all, const Value& skill) {
    all.ExpectPicture(skill, "skill_texture", skill["id"].AsText());
    for (const char* column : {"atkCount", "atkCountMax", "targetNum"})
        all.Expect(skill[column].AsInt() >= 1, skill, fmt::format("{} must be at least 1", column));
    const auto type = MemberIn<ATTACK_TYPE>(skill["atkType"]);
    // This leans on the order of ATTACK_TYPE: whatever is declared after HEALHP is refused, so a
    // new type's position there decides whether it passes.
    all.Expect(type <= ATTACK_TYPE::HEALHP, skill, "a skill of this atkType always misses");
    all.Expect(type != ATTACK_TYPE::HEALHP || skill["selfTarget"].AsBool(), skill, "a heal needs selfTarget");
    MemberIn<EFFECT>(skill["effectName"]);
    MemberIn<SE_SKILL>(skill["skillActiveSound"]);
    MemberIn<SE_SKILL>(skill["skillDmgSound"]);
}

void CheckLevels(const Catalogue& all) {
    const KeyedRows levels(all.build, "tables/MLevelings.csv", "level");
    for (int level = 1; level <= Define::MAX_CHAR_LEVEL; ++level) {
        // Leaves at the first gap, so a table that ends early is reported for one level and not
        // for each that follows.
        if (!levels.Has(level)) return levels.Require(level);
        all.Expect(levels[level]["needExp"].AsInt() > kTutorialKillExp, levels[level], "needExp must be above 200");
    }
}

}  // namespace

void CheckCollection(const Catalogue& all) {
    all.monsters.ForEach([&](const Value& row) { CheckMonster(all, row); });
    all.equipment.ForEach([&](const Value& row) { CheckEquipment(all, row); });
    all.cards.ForEach([&](const Value& row) { CheckCard(all, row); });
    all.activeSkills.ForEach([&](const Value& row) { CheckActiveSkill(all, row); });
    CheckLevels(all);
}

}  // namespace gf::content
