/*
 * Fills the records that the local player sends and judges those that come from peers. Each Mine
 * reads the user data, the main character or the party state when it is called, so its record is a
 * snapshot to be sent soon after. The IsFrom checks run inside ParseOnlineRecord, once the text
 * has been parsed and the sender's key has been found valid.
 */
#include "online/realtime/OnlineRecords.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/TUserData.h"
#include "engine/realtime/RealtimeDatabase.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

// Takes the place of the player's cell while no main character is ready.
constexpr Cell kNowhere{-50, -50};
/// Far beyond any map, and far below where the drawing order of a row would overflow.
constexpr int kFarthestCell = 100'000;

// Empty is a proper value for a party key or an invited user: it means no party, or nobody
// invited.
bool IsKeyOrEmpty(const std::string& text) { return text.empty() || RealtimeDatabase::IsKey(text); }

// Level and monster start at 1. A bot keeps these, while Mine overwrites them when there is a main
// character.
WorldData Presence(std::string userKey, std::string userName, Cell cell) {
    WorldData presence;
    presence._userKey = std::move(userKey);
    presence._userName = std::move(userName);
    presence._lv = presence._monId = 1;
    presence._mapId = CurrentMapId();
    presence._x = cell.x;
    presence._y = cell.y;
    return presence;
}

}  // namespace

bool IsUserKey(const std::string& text) { return RealtimeDatabase::IsKey(text); }

int CurrentMapId() {
    const Ref<Map> map = MapData::Instance()->CurrentMap;
    return map ? static_cast<int>(map->currentMap) : 0;
}

ChatData ChatData::Mine() {
    ChatData chat;
    chat._userKey = TUserData::UserKey();
    chat._userName = TUserData::UserName();
    chat._mapId = CurrentMapId();
    return chat;
}

WorldData WorldData::Mine() {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    WorldData presence =
        Presence(TUserData::UserKey(), TUserData::UserName(), player ? CellAt(player->object().position()) : kNowhere);
    if (player) {
        presence._lv = player->charparam()->lv;
        presence._monId = player->charparam()->MMonster_id;
    }
    return presence;
}

WorldData WorldData::OfBot(std::string userKey, Cell cell) { return Presence(std::move(userKey), "bot", cell); }

PartyRequestData PartyRequestData::Mine() {
    PartyRequestData request;
    request._userKey = TUserData::UserKey();
    request._leaderUserKey = PlayerOnlineManager::partyKey();
    request._requestingUserKey = PlayerOnlineManager::requestingPartyUserKey;
    return request;
}

// The party key is checked for its form because it later becomes part of a database path, when the
// party's members are read or joined.
bool PartyRequestData::IsFrom(const std::string& sender) const {
    return _userKey == sender && IsKeyOrEmpty(_leaderUserKey) && IsKeyOrEmpty(_requestingUserKey);
}

// Without arguments this is a bare membership: it names the member but pays out neither experience
// nor items.
PartyData PartyData::Mine(int exp, std::string itemList) {
    PartyData share;
    share._userKey = TUserData::UserKey();
    share._partyExpGain = exp;
    share._partyItemGain = std::move(itemList);
    return share;
}

// The party key is not stored in the record but read at this moment, so the same record goes to
// another path once the player changes party.
std::string PartyData::subRef() const { return "/" + PlayerOnlineManager::partyKey() + "/" + _userKey; }

// This record holds no user key to compare, so just its numbers are judged. A cell of 5, 7 passes
// and one of 200000, 7 does not; isfinite turns away an infinite or NaN speed.
bool ActionData::IsFrom(const std::string&) const {
    return ExClass::IsBetween(_x, -kFarthestCell, kFarthestCell) &&
           ExClass::IsBetween(_y, -kFarthestCell, kFarthestCell) && std::isfinite(_moveSpeed);
}

bool BasicData::IsFrom(const std::string& sender) const { return _userKey == sender && IsKeyOrEmpty(_partyKey); }

}  // namespace gf
