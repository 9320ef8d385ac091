/*
 * Gives the online tests their second player and their access to the game's online state. A Peer
 * has its own connection and writes the records another game would write, and the game under test
 * picks them up through its listeners. Settle brings a connection up to date without moving the
 * game's clock, whereas Wait and Play do move it. OnlineTest adds shortcuts that read the result
 * from avatars, chat and party.
 */
#pragma once

#include <thread>

#include "data/player/TUserData.h"
#include "online/avatar/OtherPlayer.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "online/avatar/OtherPlayerGenerateManager.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"
#include "pilot/ScreenReader.h"
#include "ui/hud/HudTest.h"

namespace gf {

/// Another player, who is no more than the records that a game would send.
struct Peer {
    Peer(const std::string& key, const std::string& name) : connection(RealtimeManager::ConnectAs(key)) {
        look._userKey = key;
        look._userName = name;
        look._monsterId = 4;
        action._moveSpeed = 8;
    }

    const std::string& key() const { return look._userKey; }
    std::string avatarPath() const { return OtherPlayerData::PathOf(key()); }

    // Sends presence only. An avatar also needs a position and a look, which MoveTo and PostLook
    // send, and Arrive sends all three.
    void Announce(int map, Cell cell = {}) {
        WorldData presence = WorldData::OfBot(key(), cell);
        presence._userName = look._userName;
        presence._mapId = map;
        presence.Send("worlddata", connection.get());
    }
    void MoveTo(Cell cell) {
        action._x = cell.x;
        action._y = cell.y;
        action.Send(avatarPath(), connection.get());
    }
    void PostLook() { look.Send(avatarPath(), connection.get()); }
    void Arrive(Cell cell) {
        Announce(CurrentMapId(), cell);
        MoveTo(cell);
        PostLook();
    }
    void Say(const std::string& message, ChatMode mode = ChatMode::world, const std::string& party = "", int map = 0) {
        ChatData chat;
        chat._userKey = key();
        chat._userName = look._userName;
        chat._chatMode = mode;
        chat._msg = message;
        chat._chatParam = party;
        // A map of 0 stands for the map the player is on, so a line from map 0 itself cannot be
        // sent this way.
        chat._mapId = map != 0 ? map : CurrentMapId();
        chat.Send("chatdata", connection.get());
    }
    void Invite(const std::string& guest, const std::string& party) {
        PartyRequestData request;
        request._userKey = key();
        // The party's key travels in the field for the leader's key.
        request._leaderUserKey = party;
        request._requestingUserKey = guest;
        request.Send("partyrequest", connection.get());
    }
    void Share(const std::string& party, int exp = 0, const std::string& items = "") {
        // Mine fills the record in for the game's own player, so the key has to be replaced by the
        // peer's before it is sent. The path carries the same key.
        PartyData share = PartyData::Mine(exp, items);
        share._userKey = key();
        share._createdDate = OnlineDataBase::StampBefore(0);
        connection->Set("partydata/" + party + "/" + key(), share.Json());
    }

    std::shared_ptr<RealtimeDatabase> connection;
    // Tests change these two directly. Nothing reaches the game until PostLook or MoveTo sends
    // them.
    BasicData look;
    ActionData action;
};

/// Waits until the broker has dealt with that client's writes and sent what it had for it. The game's clock stands
/// still meanwhile, so the machine's speed makes no difference.
inline void Settle(RealtimeDatabase& client) {
    bool answered = false;
    client.Read({"users/nobody"}, [&](const auto&) { answered = true; });
    while (!answered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Callbacks run from here, so without this call the answer would never be noticed. There
        // is no time limit: a broker that does not answer keeps the loop going.
        RealtimeDatabase::PollAll();
    }
}

/// The game after an online start.
class OnlineTest : public HudTest {
protected:
    // Set in the constructor so that a test can still choose another button before it enters the
    // yard.
    OnlineTest() { startButton = "start_btn"; }

    static RealtimeManager& Online() { return *RealtimeManager::Instance(); }
    static std::string Me() { return TUserData::UserKey(); }
    static std::string Party() { return PlayerOnlineManager::partyKey(); }

    static Ref<OtherPlayer> AvatarOf(const std::string& key) {
        // Null when the game has no link for that player. CellOf does not check for this, so it
        // may be used only while the avatar exists.
        const auto link = OtherPlayerGenerateManager::LinkOf(key);
        return link ? link->otherPlayer() : nullptr;
    }
    static Cell CellOf(const std::string& key) { return CellAt(AvatarOf(key)->object().position()); }
    static bool Sees(const std::string& text) { return pilot::IsTextShown(text); }
    static std::string ChatLog() { return TextOf("online_chat/content"); }

    void OpenChat() { Play("wait 0.3\ntap online_chat_btn\nawait open_party\nwait 0.4"); }
    void OpenPartyView() { Play("wait 0.3\ntap open_party\nawait close_party\nwait 0.4"); }
};

}  // namespace gf
