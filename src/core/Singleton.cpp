/*
 * Collects the delete functions of the singletons made so far, for a fresh start to call, and
 * hands dropped instances to the World to free later.
 */
#include "core/Singleton.h"

#include <set>

#include "engine/FreshStart.h"
#include "engine/object/World.h"

namespace gf {
namespace {

std::set<void (*)()> gMade;

const KeptForGood kept([] {
    // The set is emptied before the loop, so a singleton noted during it waits for the next fresh
    // start.
    for (const auto deleteInstance : std::exchange(gMade, {})) deleteInstance();
});

}  // namespace

void NoteSingleton(void (*deleteInstance)()) { gMade.insert(deleteInstance); }

void RetireSingleton(std::shared_ptr<void> instance) { World::Get().FreeLater(std::move(instance)); }

}  // namespace gf
