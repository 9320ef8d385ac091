/*
 * Builds one snapshot of the running game as a keyed value, reading the managers and helpers
 * without changing them. Each group of keys hangs on the object it comes from: the save manager
 * for wallet and training, the ready player for position, stats, belongings and missions. The
 * scene and the two lists are set in any case, so they may be empty but are not missing.
 */
#include "pilot/GameState.h"

#include "combat/drop/ItemParameter.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/GameMainController.h"
#include "data/master/MMission.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/DbHelperPlayer2.h"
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
    // The backdrop is dropped first, since it may be the last one loaded. With no other scene, the
    // name is empty.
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

int Count(const auto& list) { return static_cast<int>(list.size()); }

// Called only once a player is ready. "species" is set from the character in use, so the key is
// absent when no row is marked as such.
void AddBelongings(Value& state) {
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    int pets = 0;
    for (const auto& character : owned.GetAllPlayerData()) {
        const TPlayerCharacter& row = *character->tPlayerCharacter;
        if (row.isCharEquip()) state.Set("species", row.baseMonsterId.value());
        // Adds one for each character equipped as a pet, since true counts as 1.
        pets += row.isPetEquip();
    }
    state.Set("pets", pets);
    state.Set("cards", Count(owned.GetEquippingSkill()));
    state.Set("equipment", Count(owned.GetEquippingEquipment()));
}

void AddMissions(Value& state) {
    int questsDone = 0, floors = 0;
    for (const auto& row : DbHelperPlayer2::Instance()->GetTUserMissionList()) {
        const std::shared_ptr<MMission> mission = row->MMission();
        // A row whose mission cannot be found counts towards neither number.
        if (!mission) continue;
        if (mission->isRandomMission()) {
            questsDone += row->IsClear();
        } else {
            // Assigned, not added up: the last mission in the list that is not random gives the
            // number.
            floors = row->progress;
        }
    }
    state.Set("questsDone", questsDone);
    state.Set("floors", floors);
}

}  // namespace

Value GameState() {
    Value state;
    state.Set("scene", SceneName());

    if (const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance()) {
        const std::shared_ptr<TWallet> wallet = DbHelperPlayer::Instance()->GetWallet();
        state.Set("trainingStep", saves->pData.trainingStep);
        // Without a wallet both sums read 0, though the keys stay present as long as there is a
        // save manager.
        state.Set("coins", wallet ? wallet->coin.value() : 0);
        state.Set("gems", wallet ? wallet->AllGem() : 0);
        state.Set("hotKeys", Count(saves->pUiData.GetTPlayerShortcut()));
    }

    if (const Ref<Player> player = GameMainController::ReadyPlayer()) {
        const CharacterParameter& stats = *player->charparam();
        // The cell the player stands in, whereas monsters and drops below are listed by their
        // exact positions.
        const Cell cell = CellAt(player->object().position());
        state.Set("map", static_cast<int>(MapData::Instance()->CurrentMap->currentMap));
        state.Set("x", cell.x);
        state.Set("y", cell.y);
        state.Set("level", stats.lv);
        state.Set("exp", stats.exp);
        state.Set("hp", ToInt(stats.hp));
        state.Set("attack", player->ATK());
        AddBelongings(state);
        AddMissions(state);
    }

    // Set before the spawner is looked for, so a map without one shows an empty list. The
    // reference leads into `state`, which is how Append fills the list in place.
    Value& monsters = state.Set("monsters", Value::List());
    if (const Ref<MonsterGenerateManager> spawner = MonsterGenerateManager::Instance()) {
        for (const Ref<Monster>& monster : spawner->object().GetAllInChildren<Monster>(Inactive::Include)) {
            // A dead monster can still hang under the spawner, so being in the tree is not enough.
            if (!monster->charparam()->IsDead()) monsters.Append(PlaceOf(monster->object()));
        }
    }

    Value& drops = state.Set("drops", Value::List());
    // Lists drops whether or not they still hold a reward, so there can be more here than there
    // are to pick up.
    for (const Ref<ItemParameter>& drop : Object::FindComponents<ItemParameter>())
        drops.Append(PlaceOf(drop->object()));

    return state;
}

}  // namespace gf::pilot
