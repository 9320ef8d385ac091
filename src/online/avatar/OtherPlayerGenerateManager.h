#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "core/loop/CorutineManager.h"

namespace gf {

class OtherPlayerDataController;

/// Keeps a link to every other player on this map. Their avatars are its children.
class OtherPlayerGenerateManager : public Updated<MonoSingleton<OtherPlayerGenerateManager>> {
public:
    /// None for a user who is elsewhere, and outside the game scene. Not to be kept.
    static std::shared_ptr<OtherPlayerDataController> LinkOf(const std::string& userKey);
    std::shared_ptr<OtherPlayerDataController> GetOtherPlayerDataController(const std::string& userKey) const;

    /// Makes and drops links to match the presence table.
    void ProcessCurrentMap();
    /// For a player who has just joined: a name takes its colour when the avatar is built.
    void RebuildPartyMembers();
    void UpdateMe() override;

protected:
    void OnStart() override { StartRoutine(MeetThoseHere()); }
    void OnDestroy() override;

private:
    Routine MeetThoseHere();
    void HideDistancePlayer();

    std::map<std::string, std::shared_ptr<OtherPlayerDataController>> otherPlayerDict;
    /// The real time of the next visibility pass.
    double lastUpdate = 0;
};

}  // namespace gf
