/*
 * Builds one catalogue, then lends it to each group of checks, run in an Attempt of its own.
 */
#include "content/rules/Rules.h"

#include "content/rules/Catalogue.h"

namespace gf::content {

void CheckRules(Build& build) {
    const Catalogue all(build);
    for (const auto check : {CheckItems, CheckCollection, CheckPassives, CheckSpawns, CheckEvents, CheckNewPlayer})
        build.Attempt([&] { check(all); });
}

}  // namespace gf::content
