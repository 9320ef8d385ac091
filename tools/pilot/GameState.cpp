#include "pilot/GameState.h"

#include "combat/drop/ItemParameter.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TWallet.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/object/Scenes.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "rules/CharacterParameter.h"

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

    if (const Ref<Player> player = GameMainController::ReadyPlayer()) {
        const CharacterParameter& stats = *player->charparam();
        const Cell cell = CellAt(player->object().position());
        state.Set("map", static_cast<int>(MapData::Instance()->CurrentMap->currentMap));
        state.Set("x", cell.x);
        state.Set("y", cell.y);
        state.Set("level", stats.lv);
        state.Set("exp", stats.exp);
        state.Set("hp", ToInt(stats.hp));
    }

    Value& monsters = state.Set("monsters", Value::List());
    if (const Ref<MonsterGenerateManager> spawner = MonsterGenerateManager::Instance()) {
        for (const Ref<Monster>& monster : spawner->object().GetAllInChildren<Monster>(Inactive::Include)) {
            if (!monster->charparam()->IsDead()) monsters.Append(PlaceOf(monster->object()));
        }
    }

    Value& drops = state.Set("drops", Value::List());
    for (const Ref<ItemParameter>& drop : Object::FindComponents<ItemParameter>())
        drops.Append(PlaceOf(drop->object()));

    return state;
}

}  // namespace gf::pilot
