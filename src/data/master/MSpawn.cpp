/*
 * Maps the ten spawn slots to their columns, answers which monsters a group holds, and walks
 * chains of groups back to their start. A group stores only its successor, so going back means
 * searching the whole list for the row whose nextId is this id.
 */
#include "data/master/MSpawn.h"

#include <algorithm>
#include <set>

#include "data/master/DbHelperMaster.h"
#include "data/master/MMonster.h"

namespace gf {
namespace {

struct SlotColumns {
    std::string_view monster, count;
};
// Fields pairs these with the slots by position, so there must be an entry for each slot, in slot
// order.
constexpr SlotColumns kSlotColumns[] = {
    {"spawn100", "spawn100Count"}, {"spawn101", "spawn101Count"}, {"spawn102", "spawn102Count"},
    {"spawn103", "spawn103Count"}, {"spawn104", "spawn104Count"}, {"spawn105", "spawn105Count"},
    {"spawn106", "spawn106Count"}, {"spawn107", "spawn107Count"}, {"spawn108", "spawn108Count"},
    {"spawn109", "spawn109Count"},
};

}  // namespace

void MSpawn::Fields(FieldList& list) {
    list.AddAll("id, nextId, maxLv", id, nextId, maxLv);
    for (size_t i = 0; i < slots.size(); ++i) {
        list.Add(kSlotColumns[i].monster, slots[i].monsterId);
        list.Add(kSlotColumns[i].count, slots[i].count);
    }
    list.AddAll("bossRank, monsterRank", bossRank, monsterRank);
}

std::shared_ptr<MSpawn> MSpawn::Get(int id) { return DbHelperMaster::Instance()->GetMSpawnById(id); }

bool MSpawn::isSpawnMonsterId(int monId) const {
    return std::ranges::any_of(slots, [&](const Slot& slot) { return slot.count > 0 && slot.monsterId == monId; });
}

bool MSpawn::isSpawnMonsterElement(ELEMENT_TYPE ele) const {
    return std::ranges::any_of(slots, [&](const Slot& slot) {
        // Empty slots are passed over before any species is looked up, and an unknown species
        // never matches.
        const auto monster = slot.count > 0 && slot.monsterId != 0 ? MMonster::Get(slot.monsterId) : nullptr;
        return monster && monster->Element() == ele;
    });
}

int MSpawn::countMonster() const {
    int total = 0;
    for (const Slot& slot : slots) total += slot.count;
    return total;
}

int MSpawn::leaderId() const {
    // The last slot wins on its id alone; the others also need a count above 0.
    if (slots.back().monsterId != 0) return slots.back().monsterId;
    const auto first = std::ranges::find_if(slots, [](const Slot& slot) { return slot.count > 0 && slot.monsterId; });
    return first == slots.end() ? 0 : first->monsterId;
}

std::string MSpawn::mon109Name() const {
    const auto monster = MMonster::Get(leaderId());
    return monster ? monster->name() : "";
}

std::shared_ptr<MSpawn> MSpawn::MyParentSpawn() const {
    const Rows<MSpawn>& groups = DbHelperMaster::Instance()->GetMSpawnList();
    const auto parent = std::ranges::find(groups, id, &MSpawn::nextId);
    return parent == groups.end() ? nullptr : *parent;
}

std::shared_ptr<MSpawn> MSpawn::MyRootSpawn() const {
    // The root may be this very group, and a shared pointer to itself would keep it alive for
    // good, hence the weak one.
    if (auto known = _myRootSpawn.lock()) return known;
    std::shared_ptr<MSpawn> root = Get(id);
    std::set<int> passed = {id};  // Ends the walk should a chain run in a circle.
    // With a chain 1, 2, 3, group 3 steps to 2 and then to 1, which no group names as its next, so
    // 1 is the root. In a circle of 1 and 2, group 1 steps to 2 and stops there, as 1 was already
    // passed.
    for (auto parent = MyParentSpawn(); parent && passed.insert(parent->id).second; parent = parent->MyParentSpawn()) {
        root = parent;
    }
    _myRootSpawn = root;
    return root;
}

}  // namespace gf
