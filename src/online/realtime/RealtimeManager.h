#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/FreshStart.h"
#include "engine/realtime/RealtimeDatabase.h"
#include "online/realtime/OnlineRecords.h"

namespace gf {

/// The game's door to the realtime database: presence, chat and parties. It listens only after an online start, and
/// until then every operation does nothing.
class RealtimeManager : public MonoSingleton<RealtimeManager> {
public:
    using Answer = std::function<void(bool)>;

    static inline const std::string chatRefKey = "chatdata", partyDataRefKey = "partydata",
                                    partyReqRefKey = "partyrequest", worldRefKey = "worlddata";

    /// The instance once it isReady, and empty before.
    static Ref<RealtimeManager> Ready();
    /// A connection to the broker of the settings, which may write under that key.
    static std::shared_ptr<RealtimeDatabase> ConnectAs(const std::string& userKey);

    void Initialize() { StartRoutine(InitializeRealtime()); }
    /// None until there is a user to connect as.
    std::shared_ptr<RealtimeDatabase> fbDb();

    // These also do nothing until the main character is ready.
    void SendChat(std::string msg, ChatMode mode, std::string param);
    /// Puts off the next automatic post.
    void SendCurrentWorldData();
    /// For the arrival on a map, at that cell.
    void SendCurrentWorldData(int x, int y);
    void SendWarpingMap();

    /// 0 for a user who has not been seen.
    static int GetUserCurrentMap(const std::string& userKey);
    static std::optional<WorldData> GetUserCurrentWorldData(const std::string& userKey);
    /// With the player's own, in the order in which they were first seen.
    static std::vector<std::string> GetMapUserKeys(int mapId);
    /// Catches up with the last minutes' presence.
    void ProcessWorldData();

    // RealtimeManagerParty.cpp. What needs a read gives no answer when the read fails.
    void CreateParty();
    void RequestParty(const std::string& targetuserKey, Answer isComplete);
    void AcceptParty(const std::string& requestinguserKey, Answer isComplete);
    void CancelRequestParty();
    /// Asks the player first.
    void LeaveParty(std::function<void()> left = {});
    void PartyObtainEXP(float exp);
    void PartyObtainItem(const std::string& dropList);
    void GetPartyMemberCount(const std::string& partyKey, std::function<void(int)> callback);
    /// The presence of each member who has been seen, in the order of their keys.
    void GetPartyListText(const std::string& partyKey, std::function<void(const std::vector<WorldData>&)> callback);
    /// None once it is too old to be accepted.
    static std::optional<PartyRequestData> GetPartyRequstData(const std::string& userKey);

    bool isReady = false;

protected:
    void OnStart() override { InitRealtime(); }

private:
    using Handler = void (RealtimeManager::*)(const RealtimeRecord&);
    /// How far back a new listener looks.
    static constexpr int kRecentSeconds = 10;

    void InitRealtime();
    Routine InitializeRealtime();
    void InitEvent();
    void InitChatEvent();
    void InitWorldEvent();
    /// What arrives while the main character is not ready is dropped.
    RealtimeListener Listen(const std::string& path, int64_t startAt, Handler handler);
    bool CanSend() const;

    void HandleChatDataValueChanged(const RealtimeRecord& record);
    void HandleWorldDataValueChanged(const RealtimeRecord& record);
    static void SetWorldDataByJson(const RealtimeRecord& record);
    Routine AutoCheck();
    /// Once the main character is on the field after an online start, and once for each time the broker is reported to
    /// turn the game away.
    Routine TellRefusals();

    void InitPartyRequestEvent();
    void SetPartyCallback();
    void RemovePartyCallback();
    void SetPartyRequestDataByJson(const RealtimeRecord& record);
    void HandlPartyDataValueChanged(const RealtimeRecord& record);
    void SendPartyRequestData();
    bool Invite(const std::string& userKey, int members);
    void Join(const std::string& partyKey);
    /// The broker forgets a membership a while after its member stopped playing: a member who comes back writes it
    /// again.
    void RenewMembership();
    void Leave();
    void ReadMembers(const std::string& partyKey, std::function<void(const std::vector<std::string>&)> callback);

    std::shared_ptr<RealtimeDatabase> _fbDb;
    RealtimeListener chatQuery_, worldQuery_, partyRequestQuery_, currentPartyQuery;
    std::optional<BrokerRefusal> refusal_;
    bool processingWorld = false;
    /// The real time after which the own presence is posted again.
    double lastAutoSendWorld = -40;
    /// When the player last left a party.
    int64_t leftAt_ = 0;

    // The newest record of everyone ever seen. Nobody is removed.
    static inline std::map<std::string, WorldData> mapUserList;
    static inline std::vector<std::string> usersAsFirstSeen_;
    static inline std::map<std::string, PartyRequestData> partyRequestList;
    static inline const KeptForGood keptForGood_{[] {
        mapUserList.clear();
        usersAsFirstSeen_.clear();
        partyRequestList.clear();
    }};
};

}  // namespace gf
