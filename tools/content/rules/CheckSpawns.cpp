/*
 * Checks that stages and spawn groups refer to rows that exist, and that no group comes round to
 * itself through nextId.
 */
#include <fmt/format.h>

#include <set>

#include "content/rules/Catalogue.h"
#include "content/rules/Rules.h"
#include "field/map/IntGrid.h"

namespace gf::content {
namespace {

bool LeadsBackToItself(const KeyedRows& spawns, const Value& group) {
    std::set<int> followers;
    // Stops at 0 or at the first repeat, so it ends even in a circle that leaves the start out.
    // With 5 -> 7 -> 9 -> 7, group 5 passes, because it is not among its followers; 7 and 9 are
    // the ones reported.
    for (int id = group["nextId"].AsInt(); id != 0 && followers.insert(id).second;) id = spawns[id]["nextId"].AsInt();
    return followers.contains(group["id"].AsInt());
}

}  // namespace

void CheckSpawns(const Catalogue& all) {
    all.stages.ForEach([&](const Value& stage) {
        for (const char* column : {"spawnId", "spawnIdSub1", "spawnIdSub2"}) all.spawns.CheckOptional(stage, column);
        all.stages.CheckOptional(stage, "rootMap");
    });
    all.spawns.ForEach([&](const Value& group) {
        all.spawns.CheckOptional(group, "nextId");
        all.Expect(!LeadsBackToItself(all.spawns, group), group, "nextId leads round in a circle");
        for (int slot = IntGrid::kFirstSpawnCode; slot <= IntGrid::kBossSpawnCode; ++slot)
            all.monsters.CheckOptional(group, fmt::format("spawn{}", slot).c_str());
    });
}

}  // namespace gf::content
