#include "pilot/GameState.h"

#include "combat/drop/ItemParameter.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TWallet.h"
#include "data/save/PlayingDataSaveManager.h"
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

    if (const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance()) {
        const std::shared_ptr<TWallet> wallet = DbHelperPlayer::Instance()->GetWallet();
        state.Set("trainingStep", saves->pData.trainingStep);
        state.Set("coins", wallet ? wallet->coin.value() : 0);
        state.Set("gems", wallet ? wallet->AllGem() : 0);
    }

    // TODO(Player): map, x, y, level, exp and hp.

    // TODO(Monster): monsters, the living ones, each with x and y.

    Value& drops = state.Set("drops", Value::List());
    for (const Ref<ItemParameter>& drop : Object::FindComponents<ItemParameter>())
        drops.Append(PlaceOf(drop->object()));

    return state;
}

}  // namespace gf::pilot
