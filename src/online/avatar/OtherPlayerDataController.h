#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object/Object.h"
#include "engine/realtime/RealtimeDatabase.h"
#include "online/avatar/OtherPlayerData.h"

namespace gf {

class Actor;
class OtherPlayer;

/// The link between a user and their avatar record. The local player's writes the record; anyone else's listens to it
/// and drives their avatar, both of which end with the link.
class OtherPlayerDataController : public std::enable_shared_from_this<OtherPlayerDataController> {
public:
    using Act = ActionData::Act;

    /// Only once the online layer is ready.
    static std::shared_ptr<OtherPlayerDataController> Link(const std::string& userKey);
    /// The main character's. None offline, and until the main character is ready.
    static std::shared_ptr<OtherPlayerDataController> Own();

    /// Use Link.
    explicit OtherPlayerDataController(std::string key) : userKey(std::move(key)) {}
    ~OtherPlayerDataController() { DeleteMe(); }

    std::string refKey() const { return OtherPlayerData::PathOf(userKey); }
    /// None until both parts are known.
    const OtherPlayerData* CurrentData() const { return hasAction_ && hasBasic_ ? &currentData : nullptr; }
    Vec3 GetCurrentPosition() const { return currentData.vectorPosition(); }

    // The local player's.
    void SetCurrentPosition();
    void SetPosition(int x, int y);
    /// Sends nothing when it is no change.
    void SetMode(Act ac);
    void NormalMode() { SetMode(Act::none); }
    void BattleMode();
    void UIMode();
    void DeadMode() { SetMode(Act::dead); }
    /// Posts the look anew.
    void ResetBaseData();

    // Another player's.
    Ref<OtherPlayer> otherPlayer() const;
    /// Builds the avatar anew in a moment, from whatever is newest by then.
    void RequestRebuild();
    void ProcessMove();

    const std::string userKey;
    /// The avatar, once built.
    Ref<Actor> pObject;

private:
    void SetupOwn();
    void SetupOther();
    /// Wraps a member for a caller that may outlive the link.
    template <class... Arguments>
    auto Guarded(void (OtherPlayerDataController::*member)(Arguments...)) {
        return [weak = weak_from_this(), member](Arguments... arguments) {
            if (const auto self = weak.lock()) ((*self).*member)(arguments...);
        };
    }

    void ResetBattleMode();

    void HandleActionDataChanged(const RealtimeRecord& record);
    void HandleBasicDataChanged(const RealtimeRecord& record);
    void ProcessStatusIcon();
    void Rebuild();
    void DeleteMe();
    void DestroyAvatar();
    Routine CreateNewPlayer(OtherPlayerData data);

    OtherPlayerData currentData;
    bool hasAction_ = false, hasBasic_ = false;
    /// The real time after which the battle state may end.
    double lastBattleTime = 0;
    RealtimeListener actionListener_, basicListener_;
    RoutineHandle build_;
    /// Each link has a rebuild window of its own. The keys lie above the ThrottleTasks.
    static inline int nextThrottleKey_ = 1000;
    const int throttleKey_ = nextThrottleKey_++;
};

}  // namespace gf
