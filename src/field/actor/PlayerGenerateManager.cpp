/*
 * Makes the main character, then its pets and friends, and in a town adds other players'
 * characters as NPCs. Followers share one core routine, which loads the pictures, fills the stats,
 * places the object and hands it to a callback that enters it in subList or friendList. Later runs
 * compare those maps with the wanted ids to see whom to dismiss or make. The routines suspend
 * while maps and pictures load, so the wanted ids are read again after the wait. All placements of
 * the player's own characters and followers go through the shared cell_.
 */
#include "field/actor/PlayerGenerateManager.h"

#include <algorithm>

#include "combat/attack/AttackBase.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "field/actor/Player.h"
#include "field/actor/SubPlayer.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"
#include "field/movement/MovementBase.h"
#include "field/npc/NPCPlayer.h"
#include "field/registry/InputCharacter.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "online/realtime/RealtimeManager.h"
#include "online/web/PlayerOnlineData.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/overhead/ObjectInfo.h"
#include "rules/CharacterMenuHelper.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

constexpr float kPanelHeight = 1.8f, kUprightPanelHeight = 2.5f, kFollowerPanelHeight = 1.6f;
constexpr Vec3 kMainCharacterScale{1.2f, 1.2f, 1};
constexpr int kMostFriendNpcs = 16;

Wait UntilMapExists() {
    return WaitUntil([] { return static_cast<bool>(MapData::Instance()->CurrentMap); });
}

/// The spawn point of the current map's warp of that name, or of its first warp.
Cell ArrivalCell(std::string name) {
    ObjectPart& warps = *ExClass::Parts(ExClass::Parts(MapData::Instance()->CurrentMap->object())->Get("warp"));
    // The name "any" is swapped for that of a random warp. A name that the map lacks falls through
    // to the first key, so the map needs at least one warp.
    if (name == "any") name = ExClass::Random(warps.Keys());
    Ref<WarpPoint> warp = warps.Get<WarpPoint>(name);
    if (!warp) warp = warps.Get<WarpPoint>(warps.Keys().at(0));
    return CellAt(warp->spawnPoint->position());
}

std::vector<int> PetIds() {
    std::vector<int> ids;
    for (const auto& view : DbHelperPlayer::Instance()->GetAllPlayerData()) {
        if (view->tPlayerCharacter->isPetEquip()) ids.push_back(view->tPlayerCharacter->id);
    }
    return ids;
}

std::vector<std::string> FriendIds() {
    std::vector<std::string> ids;
    for (const TFriedDataLocal& saved : PlayingDataSaveManager::Instance()->pData.friendData)
        ids.push_back(saved.userId);
    return ids;
}

// Also erases entries whose object is already gone, so that the caller makes them again. With
// followers 1, 2 and 3, of which 2 has been destroyed, and 1 and 2 wanted, 1 stays, 3 is destroyed
// and erased, and 2 is erased and counts as missing.
template <class Id>
void DismissAllBut(std::map<Id, Ref<Object>>& followers, const std::vector<Id>& wanted) {
    std::erase_if(followers, [&](const auto& entry) {
        const auto& [id, follower] = entry;
        if (follower && std::ranges::count(wanted, id) > 0) return false;
        if (follower) follower->Destroy();
        return true;
    });
}

/// While its pictures loaded, another run may have made the same follower, or the player may have dismissed it.
template <class Id>
void Enlist(std::map<Id, Ref<Object>>& followers, const std::vector<Id>& wanted, const Id& id, Ref<Object> follower) {
    // An unwanted id never reaches the map, and emplace leaves an existing entry as it is and
    // reports false. In both cases the newcomer is destroyed, or it would stand on the field with
    // no entry to dismiss it by.
    if (std::ranges::count(wanted, id) == 0 || !followers.emplace(id, follower).second) follower->DestroyNow();
}

void ReloadPartyBonus() {
    if (const Ref<Player> player = GameMainController::Instance()->CurrentPlayer) player->PartyBonusReload();
}

// Gives null when no character in the snapshot is marked as equipped, and the caller then skips
// that player.
std::shared_ptr<MMonster> MainSpeciesOf(const PlayerOnlineData& snapshot) {
    const auto main = std::ranges::find(snapshot.characters, 1, &PlayerOnlineData::Character::isEquip);
    return main != snapshot.characters.end() ? MMonster::Get(main->monsterId) : nullptr;
}

}  // namespace

// DoCreatePlayer waits for the map, so the two calls after it can use CurrentMap without a wait of
// their own. Warps and NPCs are settled before the friend NPCs look for empty cells.
Routine PlayerGenerateManager::Populate() {
    co_await DoCreatePlayer();
    MapData::Instance()->CurrentMap->InitWarpAndNpcPosition();
    DoCreateFriendNpc();
}

Routine PlayerGenerateManager::DoCreatePlayer() {
    // Stays true across all the waits below, until the followers have been handled too.
    IsCreatingPlayer = true;
    co_await UntilMapExists();
    const std::shared_ptr<PlayerData> view = DbHelperPlayer::Instance()->GetCurrentPlayerData();
    const MMonster& species = *view->baseMonsterData;
    const Ref<Player> player = ExClass::GetPlayer(InputCharacter::Instance()->GetPlayer(species.leg));
    GameMainController::Instance()->CurrentPlayer = player;
    // The lines below use the player's parts at once, so they are bound here and not left to its
    // own start.
    player->EnsureBound();
    player->spriteManager->IsPlayer = true;
    CharacterSheets sheets = co_await CharacterSheets::Load(species.id);
    player->spriteManager->Dress(species.id, std::move(sheets));

    cell_ = ChooseSpawnCell();
    const MapData& cells = *MapData::Instance();
    // A blocked cell is exchanged for an empty one, and kept if the map has none to offer.
    if (cells.IsBlock(cell_.x, cell_.y)) cell_ = cells.GetEmptyBlock().value_or(cell_);
    // Kept apart because each follower made below may overwrite cell_, while the online message
    // must carry the main character's own cell.
    const Cell spawn = cell_;
    Place(player->object());
    player->charGroup()->SetLocalScale(kMainCharacterScale);

    // The stat block is filled first: the attack speed is read from it on the next line, and
    // Reload works on it.
    CharacterMenuHelper::initCharParameter(*view, *player->charparam());
    player->_attackManager->attackSpeed = player->charparam()->attackSpeed;
    player->object().Add<ObjectInfo>()->height = species.leg == 2 ? kUprightPanelHeight : kPanelHeight;
    player->Reload();

    // Followers come after the main character has been placed, since they look for a free cell
    // around it.
    co_await CreateSubPlayer();
    co_await CreateFriendPlayer();
    MapData::Instance()->CurrentMap->ProcessAmbientSound();
    if (const auto online = RealtimeManager::Ready()) {
        player->myOnlineController = OtherPlayerDataController::Link(TUserData::UserKey());
        online->SendCurrentWorldData(spawn.x, spawn.y);
        player->myOnlineController->NormalMode();
    }
    IsCreatingPlayer = false;
}

Cell PlayerGenerateManager::ChooseSpawnCell() {
    // This returns before the warp is looked at, so a pending NextSpawnPoint stays for a later
    // call.
    if (const std::optional<Vec3> kept = std::exchange(overridePosi, {})) return CellAt(*kept);
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    if (!WarpPoint::NextMap || WarpPoint::NextSpawnPoint.empty()) return CellAt(saves->pData.lastPosition);

    const Cell arrival = ArrivalCell(std::exchange(WarpPoint::NextSpawnPoint, {}));
    // The tower and the boss's arena never become the last map, where their cells would mean any place at all.
    if (MapData::Instance()->CurrentMap->currentMap == saves->pData.lastMap()) {
        // The warp's own cell is saved, even when OverrideWarpPoint then puts the character
        // elsewhere.
        saves->pData.lastPosition = Vec3(arrival, 0);
        saves->Save();
    }
    // Taken and emptied in one step, so that it cannot serve a second arrival.
    const std::optional<Vec2> exact = std::exchange(WarpPoint::OverrideWarpPoint, {});
    return exact ? CellAt(*exact) : arrival;
}

// Reads cell_, so the caller must set it first.
void PlayerGenerateManager::Place(Object& character) {
    character.SetParent(object());
    character.SetPosition({cell_, 0});
    character.Get<MovementBase>()->ResetWalk();
}

Routine PlayerGenerateManager::CreateSubPlayer() {
    const std::vector<int> ids = PetIds();
    DismissAllBut(subList, ids);
    for (const int id : ids) {
        // Asked again for each id, because an overlapping run may have entered the pet while this
        // one waited.
        if (!subList.contains(id)) co_await DoCreateSubPlayer(id);
    }
    ReloadPartyBonus();
}

Routine PlayerGenerateManager::CreateFriendPlayer() {
    DismissAllBut(friendList, FriendIds());
    // A copy, because the loop suspends and the saved list may change meanwhile, which would break
    // an iteration over the original.
    const std::vector<TFriedDataLocal> friends = PlayingDataSaveManager::Instance()->pData.friendData;
    for (const TFriedDataLocal& saved : friends) {
        if (!friendList.contains(saved.userId)) co_await DoCreateFriendPlayer(saved.playerData(), saved.userId);
    }
    ReloadPartyBonus();
}

Routine PlayerGenerateManager::DoCreateSubPlayer(int id) {
    co_await UntilMapExists();
    co_await DoCreateSubPlayerCore(DbHelperPlayer::Instance()->GetPlayerData(id),
                                   [this, id](Ref<Object> pet) { Enlist(subList, PetIds(), id, pet); });
}

// Both arguments are taken by value: the routine suspends, and a reference to the caller's
// variable could outlive it.
Routine PlayerGenerateManager::DoCreateFriendPlayer(std::shared_ptr<PlayerData> view, std::string userId) {
    co_await UntilMapExists();
    co_await DoCreateSubPlayerCore(
        view, [this, userId](Ref<Object> guest) { Enlist(friendList, FriendIds(), userId, guest); });
}

Routine PlayerGenerateManager::DoCreateSubPlayerCore(std::shared_ptr<PlayerData> view,
                                                     std::function<void(Ref<Object>)> callback) {
    // Without a record or species the callback is not called, so the id stays off the list and the
    // next run tries again.
    if (!view || !view->baseMonsterData) co_return;
    const MMonster& species = *view->baseMonsterData;
    // The pictures come first: a menu that runs this may close during the wait, and must leave nothing half made.
    CharacterSheets sheets = co_await CharacterSheets::Load(species.id);
    const Ref<SubPlayer> follower = InputCharacter::Instance()->GetSubPlayer(species.leg)->Get<SubPlayer>();
    follower->spriteManager->Dress(species.id, std::move(sheets));
    CharacterMenuHelper::initSubCharParameter(*view, *follower->charparam(), 1);
    follower->charparam()->Reload();

    // With no ready main character, cell_ keeps its value and the follower goes where the last
    // character was put.
    if (const Ref<Player> player = GameMainController::ReadyPlayer())
        cell_ = MapData::Instance()->FreeCellAround(CellAt(player->object().position()), 1);
    Place(follower->object());
    follower->object().Add<ObjectInfo>()->height = kFollowerPanelHeight;
    // Comes last, because the callback may destroy the follower on the spot.
    callback(follower->object());
}

std::vector<Ref<SubPlayer>> PlayerGenerateManager::Pets() const {
    std::vector<Ref<SubPlayer>> pets;
    for (const auto& [id, pet] : subList) {
        // A pet destroyed elsewhere keeps an empty entry until the next CreateSubPlayer, so empty
        // ones are passed over.
        if (pet) pets.push_back(pet->Get<SubPlayer>());
    }
    return pets;
}

void PlayerGenerateManager::DoCreateFriendNpc() {
    Map& map = *MapData::Instance()->CurrentMap;
    if (!map.isCurrentInTown()) return;
    std::vector<TFriendData> seenHere = PlayingDataSaveManager::Instance()->friendData.friendData;
    std::erase_if(seenHere, [&](const TFriendData& seen) { return seen.mapid != static_cast<int>(map.currentMap); });

    const std::string ownId = DbHelperPlayer::Instance()->GetCurrentUserData()->userId;
    int placed = 0;
    // Shuffled, so that the limit below does not favour the front of the saved list.
    for (const TFriendData& seen : ExClass::Shuffle(std::move(seenHere))) {
        const std::shared_ptr<PlayerOnlineData> snapshot = seen.getPlayerOnlineData();
        const auto species = snapshot && snapshot->userData.userId != ownId ? MainSpeciesOf(*snapshot) : nullptr;
        if (!species) continue;
        // Only entries with a usable species are counted, so the player's own snapshot takes up no
        // place. With 20 usable entries, the 17th finds placed at 16 and ends the loop.
        if (placed++ == kMostFriendNpcs) return;
        const std::optional<Cell> cell = MapData::Instance()->GetEmptyBlock({}, {}, 1, true);
        // A full map ends the whole loop, not just this entry.
        if (!cell) return;

        const Ref<Object> npc = InputCharacter::Instance()->GetFriendPlayer(species->leg);
        npc->Get<NPCPlayer>()->friendOnlineData = snapshot;
        npc->SetPosition({*cell, 0});
        map.AddNpcPosi(*cell);
        npc->SetParent(object());
        // Activated last, once its snapshot, cell and parent are set.
        npc->SetActive(true);
    }
}

}  // namespace gf
