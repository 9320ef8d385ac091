#include "pilot/GameState.h"

#include "combat/drop/ItemParameter.h"
#include "engine/object/Scenes.h"

namespace gf::pilot {
namespace {

/// The newest scene that is more than a backdrop.
std::string SceneName() {
    std::vector<std::string> names = Scenes::LoadedNames();
    std::erase(names, "TerrianMap");
    return names.empty() ? "" : names.back();
}

Value PlaceOf(const Object& object) {
    Value place;
    place.Set("x", object.position().x);
    place.Set("y", object.position().y);
    return place;
}

}  // namespace

Value GameState() {
    Value state;
    state.Set("scene", SceneName());

    // TODO(SystemInit): once start-up is over, trainingStep, coins and gems.

    // TODO(Player): map, x, y, level, exp and hp.

    // TODO(Monster): monsters, the living ones, each with x and y.

    Value& drops = state.Set("drops", Value::List());
    for (const Ref<ItemParameter>& drop : Object::FindComponents<ItemParameter>())
        drops.Append(PlaceOf(drop->object()));

    return state;
}

}  // namespace gf::pilot
