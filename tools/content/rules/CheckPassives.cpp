/*
 * Checks that passives sit where they can act, and that each type of passive can be got from
 * somewhere. The ability rows are first gathered into groups, since skills, equipment and monsters
 * refer to groups. The passes over those tables then do two jobs at once: they report misplaced
 * types and add what they give to one set of obtainable types. That set is complete just after the
 * last pass, so the search for missing types has to stay at the end.
 */
#include <fmt/format.h>

#include <set>

#include "content/rules/Catalogue.h"
#include "content/rules/Rules.h"
#include "data/master/RankTable.h"

namespace gf::content {
namespace {

using enum PASSIVE_TYPE;

// These tests lean on the order in which PASSIVE_TYPE is declared, so inserting a type in the
// middle changes where it is allowed.
bool ActsInSkill(PASSIVE_TYPE type) { return type <= ghostDefPercent; }
bool ActsOnMonster(PASSIVE_TYPE type) { return type != firePillaOnAtkPercent; }
bool ActsOnEquipment(PASSIVE_TYPE type) {
    // These three are picked out by name because the range test alone would not keep them off
    // equipment if they lie above its lower bound.
    const bool isForPets = type == shadow || type == healhp || type == healsp;
    return type >= animalAtkPercent && !isForPets;
}

}  // namespace

void CheckPassives(const Catalogue& all) {
    const KeyedRows abilities(all.build, "tables/MPassiveAbilitys.csv", "groupId");
    std::map<int, std::vector<PASSIVE_TYPE>> groups;
    abilities.ForEach([&](const Value& ability) {
        const int group = ability["groupId"].AsInt();
        all.Expect(group != 0, ability, "group 0 would be added to every passive total");
        // Several rows may share a groupId; their types pile up in one list.
        groups[group].push_back(MemberIn<PASSIVE_TYPE>(ability["passiveType"]));
    });

    const auto checkPlace = [&](const Value& row, const char* column, bool (*actsHere)(PASSIVE_TYPE)) {
        abilities.CheckOptional(row, column);
        for (const int group : IdsIn(row[column])) {
            // An unknown group gets an empty list from this lookup, so it brings no complaint
            // here; CheckOptional above deals with the id.
            for (const PASSIVE_TYPE type : groups[group])
                all.Expect(actsHere(type), row, EnumName(type) + " does nothing here");
        }
    };
    std::set<PASSIVE_TYPE> obtainable;
    const auto obtain = [&](const Value& groupList) {
        for (const int group : IdsIn(groupList)) obtainable.insert(groups[group].begin(), groups[group].end());
    };
    const auto checkGroups = [&](const Value& row, bool (*actsHere)(PASSIVE_TYPE)) {
        checkPlace(row, "passiveAbilityGroupIdList", actsHere);
        obtain(row["passiveAbilityGroupIdList"]);
    };
    const auto checkSkill = [&](const Value& row, const char* column) {
        all.passiveSkills.CheckOptional(row, column);
        // A card or monster names a skill, and the skill names the groups, so this takes one step
        // more than checkGroups.
        obtain(all.passiveSkills[row[column].AsInt()]["passiveGroupId"]);
    };

    all.passiveSkills.ForEach([&](const Value& skill) {
        checkPlace(skill, "passiveGroupId", ActsInSkill);
        // An unpriced skill still has its placement checked, but counts as obtainable only if a
        // card or monster carries it.
        if (skill["price"].AsInt() <= 0) return;
        const int shopRank = skill["shopRank"].AsInt();
        all.Expect(shopRank >= 1 && shopRank <= kTopRank, skill, "a skill with a price needs a shopRank of 1 to 6");
        obtain(skill["passiveGroupId"]);
    });
    all.cards.ForEach([&](const Value& card) { checkSkill(card, "passiveSkillId"); });
    all.equipment.ForEach([&](const Value& piece) { checkGroups(piece, ActsOnEquipment); });
    all.monsters.ForEach([&](const Value& monster) {
        checkGroups(monster, ActsOnMonster);
        for (const char* slot : {"passiveSkillId1", "passiveSkillId2", "passiveSkillId3", "passiveSkillId4"})
            checkSkill(monster, slot);
    });

    for (const PASSIVE_TYPE type : EnumValues<PASSIVE_TYPE>()) {
        if (!obtainable.contains(type)) abilities.Error("nothing gives " + EnumName(type));
    }
}

}  // namespace gf::content
