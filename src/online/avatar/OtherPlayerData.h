#pragma once

#include <optional>
#include <string>

#include "data/Records.h"
#include "online/realtime/OnlineRecords.h"

namespace gf {

class Actor;

/// One player's avatar record. The database holds its two parts side by side.
struct OtherPlayerData {
    /// The local player, doing nothing. None until the main character is ready.
    static std::optional<OtherPlayerData> CurrentData();
    /// Where that user's parts are kept.
    static std::string PathOf(const std::string& userKey) { return "otherdata/" + userKey; }

    /// Takes the cell, and the speed at which others should show the walk there.
    void SetStride(Cell to, Actor& walker);

    const std::string& userKey() const { return _basicData._userKey; }
    Cell cell() const { return {_actionData._x, _actionData._y}; }
    Vec3 vectorPosition() const { return {cell(), 0}; }

    // None for an id that has no row.
    std::shared_ptr<MMonster> mMonster() const;
    std::shared_ptr<MEquipment> hat() const;
    std::shared_ptr<MEquipment> weapon() const;
    std::shared_ptr<MEquipment> guard() const;

    // The party and the guest that the user's live invitation record names, if any.
    std::string leaderUserKey() const;
    std::string requestingUserKey() const;

    bool isOnCurrentMap() const;
    /// Whether the two would be drawn differently, names aside.
    bool IsDataChange(const OtherPlayerData& other) const;

    ActionData _actionData;
    BasicData _basicData;
};

}  // namespace gf
