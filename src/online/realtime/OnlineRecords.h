#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "field/map/GroundPosition.h"
#include "online/realtime/OnlineDataBase.h"

// A new record is blank, so that a member missing from a peer's never reads as the local player's. `Mine` gives the
// local player's. `IsFrom` tells whether a peer's can be believed, given the user key in its path.
namespace gf {

enum class ChatMode { world, map, party };

struct ChatData : OnlineDataBase {
    static ChatData Mine();
    bool IsFrom(const std::string& sender) const { return _userKey == sender; }
    std::string subRef() const override { return "/" + _userKey; }
    std::string Json() const override { return ToJson(*this); }
    int lifetimeSeconds() const override { return kNewsSeconds; }

    ChatMode _chatMode = ChatMode::world;
    std::string _userKey, _userName;
    int _mapId = 0;
    std::string _msg;
    /// The party key of a party message.
    std::string _chatParam;

    FIELDS_WITH_BASE(OnlineDataBase, _chatMode, _userKey, _userName, _mapId, _msg, _chatParam)
};

/// Where a player is.
struct WorldData : OnlineDataBase {
    static WorldData Mine();
    static WorldData OfBot(std::string userKey, Cell cell);
    bool IsFrom(const std::string& sender) const { return _userKey == sender; }
    std::string subRef() const override { return "/" + _userKey; }
    std::string Json() const override { return ToJson(*this); }
    int lifetimeSeconds() const override { return kNewsSeconds; }

    std::string _userKey, _userName;
    int _lv = 0;
    /// 0 during a warp.
    int _mapId = 0;
    int _x = 0, _y = 0;
    int _monId = 0;

    FIELDS_WITH_BASE(OnlineDataBase, _userKey, _userName, _lv, _mapId, _x, _y, _monId)
};

struct PartyRequestData : OnlineDataBase {
    static PartyRequestData Mine();
    bool IsFrom(const std::string& sender) const;
    std::string subRef() const override { return "/" + _userKey; }
    std::string Json() const override { return ToJson(*this); }
    int lifetimeSeconds() const override { return kNewsSeconds; }

    std::string _userKey;
    /// Despite its name, the sender's party key.
    std::string _leaderUserKey;
    /// Who is invited, if anyone.
    std::string _requestingUserKey;

    FIELDS_WITH_BASE(OnlineDataBase, _userKey, _leaderUserKey, _requestingUserKey)
};

/// A membership, which also carries the member's newest share.
struct PartyData : OnlineDataBase {
    static PartyData Mine(int exp = 0, std::string itemList = "");
    bool IsFrom(const std::string& sender) const { return _userKey == sender; }
    std::string subRef() const override;
    std::string Json() const override { return ToJson(*this); }

    std::string _userKey;
    int _partyExpGain = 0;
    /// Such as "3:120|2:5": kinds of reward and their ids.
    std::string _partyItemGain;

    FIELDS_WITH_BASE(OnlineDataBase, _userKey, _partyExpGain, _partyItemGain)
};

/// Where an avatar stands and what it does.
struct ActionData : OnlineDataBase {
    enum class Act { none, battle, ui, dead };

    bool IsFrom(const std::string& sender) const;
    std::string subRef() const override { return "/_actionData"; }
    std::string Json() const override { return ToJson(*this); }

    int _x = 0, _y = 0;
    float _moveSpeed = 0;
    Act _currentAction = Act::none;

    FIELDS_WITH_BASE(OnlineDataBase, _x, _y, _moveSpeed, _currentAction)
};

/// How an avatar looks.
struct BasicData : OnlineDataBase {
    bool IsFrom(const std::string& sender) const;
    std::string subRef() const override { return "/_basicData"; }
    std::string Json() const override { return ToJson(*this); }

    std::string _userKey, _userName, _partyKey;
    int _monsterId = 0, _hatId = 0, _weaponId = 0, _shieldId = 0;
    int _lv = 0;
    /// In percent.
    int _hp = 0;
    int _str = 0, _vit = 0, _agi = 0, _int = 0, _dex = 0, _luk = 0;

    FIELDS_WITH_BASE(OnlineDataBase, _userKey, _userName, _partyKey, _monsterId, _hatId, _weaponId, _shieldId, _lv, _hp,
                     _str, _vit, _agi, _int, _dex, _luk)
};

bool IsUserKey(const std::string& text);
/// 0 between maps.
int CurrentMapId();

/// None for whatever is not such a record from that sender.
template <class Record>
std::optional<Record> ParseOnlineRecord(const std::string& sender, const std::string& json) {
    std::optional<Record> record = FromJson<Record>(json);
    return record && IsUserKey(sender) && record->IsFrom(sender) ? record : std::nullopt;
}

}  // namespace gf
