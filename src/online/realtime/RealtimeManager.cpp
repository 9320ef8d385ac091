/*
 * Connects the player to the broker, listens for chat and presence, and passes what arrives to
 * speech bubbles, the chat menu and the avatars. A start first waits for a connection, then opens
 * the listeners, and then sets isReady, on which the senders depend. Presence comes in both
 * through a listener and through a repeated read, and both end in SetWorldDataByJson, which holds
 * one record per user. The same routine that repeats the read also posts the player's own
 * presence.
 */
#include "online/realtime/RealtimeManager.h"

#include "app/Settings.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/TUserData.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "online/avatar/OtherPlayerGenerateManager.h"
#include "online/chat/UI_OnlineChatMenu.h"
#include "presentation/overhead/ObjectInfo.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr const char* kStamp = "_createdDate";
// The read reaches back 180 seconds, more than four times the 40 between automatic posts, so a
// user whose last few posts were lost is still found.
constexpr int kPresenceListenSeconds = 60, kPresenceReadSeconds = 180;
constexpr float kRetrySeconds = 1, kCheckSeconds = 5, kPostSeconds = 40;

void UpdateAvatars() {
    if (const auto others = OtherPlayerGenerateManager::Instance()) others->ProcessCurrentMap();
}

// The local player's own messages belong to the main character, not to a linked avatar. None when
// the sender has no avatar here.
Ref<Actor> SpeakerOf(const ChatData& chat) {
    if (chat._userKey == TUserData::UserKey()) return GameMainController::ReadyPlayer();
    const auto link = OtherPlayerGenerateManager::LinkOf(chat._userKey);
    return link ? link->pObject : nullptr;
}

}  // namespace

Ref<RealtimeManager> RealtimeManager::Ready() {
    const Ref<RealtimeManager> manager = Instance();
    return manager && manager->isReady ? manager : nullptr;
}

std::shared_ptr<RealtimeDatabase> RealtimeManager::ConnectAs(const std::string& userKey) {
    const Settings& settings = Settings::Current();
    return RealtimeDatabase::Open({settings.broker, userKey, settings.brokerPassword, settings.CertificateFile()});
}

// Can be called again at will, as fbDb() does: it leaves an open connection alone, and does
// nothing while the user key is not yet valid.
void RealtimeManager::InitRealtime() {
    if (_fbDb || !IsUserKey(TUserData::UserKey())) return;
    _fbDb = ConnectAs(TUserData::UserKey());
    // The refusal is just noted here, as it can come when no dialog can be shown. TellRefusals
    // picks it up, and a second one before then replaces the first.
    _fbDb->OnRefused(WhileAlive([this](BrokerRefusal refusal) { refusal_ = refusal; }));
}

std::shared_ptr<RealtimeDatabase> RealtimeManager::fbDb() {
    InitRealtime();
    return _fbDb;
}

Routine RealtimeManager::InitializeRealtime() {
    while (!fbDb()) co_await Seconds(kRetrySeconds);
    // Initialize may run more than once; this keeps a later run from opening a second set of
    // listeners and routines.
    if (!isReady) InitEvent();
}

void RealtimeManager::InitEvent() {
    InitChatEvent();
    InitWorldEvent();
    InitPartyRequestEvent();
    StartRoutine(TellRefusals());
    // Has to come before RenewMembership, because Send goes through Ready(), which is empty until
    // then, and the membership would not be written.
    isReady = true;
    RenewMembership();
}

Routine RealtimeManager::TellRefusals() {
    while (true) {
        co_await WaitUntil([this] {
            const Ref<UIManager> menus = UIManager::Instance();
            return refusal_ && GameMainController::ReadyPlayer() && menus && !menus->IsOnGui();
        });
        // Taking the refusal out makes the loop wait for the next one; left in place, it would
        // raise the same alert again and again.
        const bool password = std::exchange(refusal_, std::nullopt) == BrokerRefusal::Password;
        if (const auto dialogs = GlobalMenuManager::Instance()) {
            dialogs->ShowAlert(ExClass::Text(password ? MTEXT_NUM::UI_ALERT_MSG_BrokerRefusedPassword
                                                      : MTEXT_NUM::UI_ALERT_MSG_BrokerRefusedVersion));
        }
    }
}

void RealtimeManager::InitChatEvent() {
    chatQuery_ =
        Listen(chatRefKey, OnlineDataBase::StampBefore(kRecentSeconds), &RealtimeManager::HandleChatDataValueChanged);
}

void RealtimeManager::InitWorldEvent() {
    worldQuery_ = Listen(worldRefKey, OnlineDataBase::StampBefore(kPresenceListenSeconds),
                         &RealtimeManager::HandleWorldDataValueChanged);
    StartRoutine(AutoCheck());
}

// Uses the connection directly, so it must exist by now: InitEvent runs after fbDb() has returned
// one. The query picks the records whose stamp starts at startAt.
RealtimeListener RealtimeManager::Listen(const std::string& path, int64_t startAt, Handler handler) {
    return _fbDb->Listen({path, kStamp, startAt}, WhileAlive([this, handler](const RealtimeRecord& record) {
                             if (GameMainController::ReadyPlayer()) (this->*handler)(record);
                         }));
}

bool RealtimeManager::CanSend() const { return isReady && GameMainController::ReadyPlayer(); }

// Chat.

void RealtimeManager::SendChat(std::string msg, ChatMode mode, std::string param) {
    if (!CanSend()) return;
    ChatData chat = ChatData::Mine();
    chat._chatMode = mode;
    chat._msg = std::move(msg);
    chat._chatParam = std::move(param);
    chat.Send(chatRefKey);
}

void RealtimeManager::HandleChatDataValueChanged(const RealtimeRecord& record) {
    const auto chat = ParseOnlineRecord<ChatData>(record.key, record.json);
    if (!chat) return;
    // The bubble needs an actor on this map, but the chat menu gets each valid message, whether or
    // not its speaker can be seen.
    if (const Ref<Actor> speaker = SpeakerOf(*chat); speaker && speaker->objInfo())
        speaker->objInfo()->ShowChat(chat->_msg);
    UI_OnlineChatMenu::ProcessChatFromOnlineData(*chat);
}

// Presence.

void RealtimeManager::SendCurrentWorldData() {
    if (!CanSend()) return;
    // Holds the time when the next post falls due, not that of this one: sent at 100 seconds, it
    // makes AutoCheck post at its first check after 140.
    lastAutoSendWorld = Clock::RealTime() + kPostSeconds;
    WorldData::Mine().Send(worldRefKey);
}

// Leaves lastAutoSendWorld as it is, so the next automatic post is not put off. The cell given
// here goes to the player's own avatar data.
void RealtimeManager::SendCurrentWorldData(int x, int y) {
    if (!CanSend()) return;
    WorldData::Mine().Send(worldRefKey);
    if (const auto own = OtherPlayerDataController::Own()) own->SetPosition(x, y);
}

void RealtimeManager::SendWarpingMap() {
    if (!CanSend()) return;
    WorldData presence = WorldData::Mine();
    // Map 0 takes the player out of GetMapUserKeys for the map being left, as soon as peers
    // receive the record.
    presence._mapId = 0;
    presence.Send(worldRefKey);
}

int RealtimeManager::GetUserCurrentMap(const std::string& userKey) {
    const auto found = mapUserList.find(userKey);
    return found != mapUserList.end() ? found->second._mapId : 0;
}

std::optional<WorldData> RealtimeManager::GetUserCurrentWorldData(const std::string& userKey) {
    const auto found = mapUserList.find(userKey);
    return found != mapUserList.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> RealtimeManager::GetMapUserKeys(int mapId) {
    std::vector<std::string> keys;
    // Goes through the list and not mapUserList, which is sorted by key. A renewed presence
    // therefore does not change a user's place in the result.
    for (const std::string& key : usersAsFirstSeen_) {
        if (GetUserCurrentMap(key) == mapId) keys.push_back(key);
    }
    return keys;
}

void RealtimeManager::SetWorldDataByJson(const RealtimeRecord& record) {
    const auto presence = ParseOnlineRecord<WorldData>(record.key, record.json);
    // The second member of the result is true just for a new key, so a user enters the order list
    // once, however often the presence is replaced.
    if (presence && mapUserList.insert_or_assign(record.key, *presence).second) usersAsFirstSeen_.push_back(record.key);
}

void RealtimeManager::HandleWorldDataValueChanged(const RealtimeRecord& record) {
    SetWorldDataByJson(record);
    UpdateAvatars();
}

void RealtimeManager::ProcessWorldData() {
    // The exchange tests and sets the flag in one step, so no second read starts while one is
    // under way. isReady is tested first, or an early call would set the flag with no read to
    // clear it.
    if (!isReady || std::exchange(processingWorld, true)) return;
    _fbDb->Read({worldRefKey, kStamp, OnlineDataBase::StampBefore(kPresenceReadSeconds)},
                WhileAlive([this](const std::optional<std::vector<RealtimeRecord>>& records) {
                    // Cleared before the result is looked at, since a failed read would otherwise
                    // block all later ones.
                    processingWorld = false;
                    if (!records) return;
                    for (const RealtimeRecord& record : *records) SetWorldDataByJson(record);
                    // Once after the whole batch, rather than once per record as the listener
                    // does.
                    UpdateAvatars();
                }));
}

Routine RealtimeManager::AutoCheck() {
    for (;;) {
        ProcessWorldData();
        co_await WaitUntil([] { return static_cast<bool>(GameMainController::Instance()); });
        // The due time starts at -40, so the first check is already past it. While the main
        // character is not ready, the call returns without moving that time, and the post is tried
        // again five seconds later.
        if (Clock::RealTime() > lastAutoSendWorld) SendCurrentWorldData();
        co_await RealSeconds(kCheckSeconds);
    }
}

}  // namespace gf
