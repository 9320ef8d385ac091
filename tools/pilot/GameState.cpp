#include "pilot/GameState.h"

#include "engine/object/Scenes.h"

namespace gf::pilot {
namespace {

/// The newest scene that is more than a backdrop.
std::string SceneName() {
    std::vector<std::string> names = Scenes::LoadedNames();
    std::erase(names, "TerrianMap");
    return names.empty() ? "" : names.back();
}

}  // namespace

Value GameState() {
    Value state;
    state.Set("scene", SceneName());

    // TODO(SystemInit): once start-up is over, trainingStep, coins and gems.

    // TODO(Player): map, x, y, level, exp and hp.

    // TODO(Monster): monsters, the living ones, each with x and y.

    // TODO(ItemParameter): drops, each with x and y.

    return state;
}

}  // namespace gf::pilot
