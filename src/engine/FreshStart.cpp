#include "engine/FreshStart.h"

#include <vector>

#include "engine/Frame.h"

namespace gf {
namespace {

// Filled while the program's statics are made, so it is made at its first use.
std::vector<std::function<void()>>& Forgetting() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

KeptForGood::KeptForGood(std::function<void()> forget) { Forgetting().push_back(std::move(forget)); }

void StartAfresh() {
    DestroyWorld();
    for (const auto& forget : Forgetting()) forget();
}

}  // namespace gf
