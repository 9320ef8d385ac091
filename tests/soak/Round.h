#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

/// What scripts/soak.sh varies from one round of a survival check to the next. An ordinary test run varies nothing.
namespace gf::Round {

inline int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : usual;
}

inline int Seed() { return Setting("SOAK_SEED", 1); }
/// How many inputs, kills or outages.
inline int Length(int usual) { return Setting("SOAK_LENGTH", usual); }

template <class Items>
const auto& AnyOf(const Items& items, RandomStream& dice) {
    return std::data(items)[dice.Range(0, static_cast<int>(std::size(items)))];
}

}  // namespace gf::Round
