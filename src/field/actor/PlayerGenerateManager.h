#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/Records.h"
#include "field/map/GroundPosition.h"

namespace gf {

class SubPlayer;

/// Puts the player's characters on the field, as its own children: the main one, the pets and the friends'
/// characters, and in a town those of other players.
class PlayerGenerateManager : public MonoSingleton<PlayerGenerateManager> {
public:
    /// Whoever swaps the main character destroys the old one first.
    Routine DoCreatePlayer();
    /// Brings the pets on the field in line with the characters marked as pets. Runs may overlap.
    Routine CreateSubPlayer();
    void CreateSubPlayer_() { StartRoutine(CreateSubPlayer()); }
    /// The same for the saved friends.
    Routine CreateFriendPlayer();
    /// In a town, puts up some of the other players last seen there, from their login snapshots.
    void DoCreateFriendNpc();

    /// The living entries of `subList`.
    std::vector<Ref<SubPlayer>> Pets() const;

    /// Where the next main character is to stand, whatever the warp says. Emptied once used.
    std::optional<Vec3> overridePosi;
    bool IsCreatingPlayer = false;
    /// By the character's row id.
    std::map<int, Ref<Object>> subList;
    /// By the friend's user id.
    std::map<std::string, Ref<Object>> friendList;

protected:
    void OnStart() override { StartRoutine(Populate()); }

private:
    Routine Populate();
    Cell ChooseSpawnCell();
    Routine DoCreateSubPlayer(int id);
    Routine DoCreateFriendPlayer(std::shared_ptr<PlayerData> view, std::string userId);
    Routine DoCreateSubPlayerCore(std::shared_ptr<PlayerData> view, std::function<void(Ref<Object>)> callback);
    void Place(Object& character);

    /// Where the last character was put.
    Cell cell_{-1};
};

}  // namespace gf
