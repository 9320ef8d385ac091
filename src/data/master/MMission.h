#pragma once

#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"
#include "data/Records.h"
#include "features/quest/KillMonsterData.h"

namespace gf {

class InventoryDataUI;

/// One quest, or one floor of the tower.
struct MMission {
    static constexpr std::string_view kName = "MMission";
    static constexpr int randomMissionStartId = 2'000'000'000;

    int id = 0;
    /// Shared by all steps of one quest or tower.
    int missionId = 0;
    int type = 0;
    /// Kills: the lowest monster level. Tower: the floor's spawn group. Visits: the map.
    int_ condition1;
    /// Kills: the element, or NONE for any.
    int_ condition2;
    /// Kills: the monster, or 0 for any.
    int_ condition3;
    /// Kills: above 0 for bosses only.
    int_ condition4;
    /// Tower: the level shown.
    int_ condition5;
    int_ giftType, rewardId, rewardCount, maxTimes, mapId;
    float_ recommendPower;
    int_ requireCount;
    FIELDS(id, missionId, type, condition1, condition2, condition3, condition4, condition5, giftType, rewardId,
           rewardCount, maxTimes, mapId, recommendPower, requireCount)

    /// The extra dungeon level to enter WarpTarget() with; set by that call.
    int warpTargetPlusLevel = 0;

    /// The steps of a chain, by id.
    static Rows<MMission> GetList(int missionId);

    MISSION_TYPE missionType() const { return static_cast<MISSION_TYPE>(type); }
    bool isRandomMission() const { return id >= randomMissionStartId; }
    bool isReccommendByCurrentEquippingCharacterPower() const;
    bool IsRecommendedAt(float power) const;
    std::shared_ptr<MMissionText> missionText() const;
    /// Empty without a text row.
    std::string Title() const;
    std::string targetString() const;

    GIFT_TYPE GiftType() const { return static_cast<GIFT_TYPE>(giftType.value()); }
    /// The reward as a cell with a count of 1.
    std::shared_ptr<InventoryDataUI> RewardDataUI() const;
    /// Empty when the reward has no master row.
    std::string RewardName() const;
    /// The name and the count: "Coin x300".
    std::string RewardText() const;
    bool isMonsterEgg() const;
    /// What an egg reward hatches into.
    int MonsterId() const;

    bool ValidateKillMonster(const KillMonsterData& data) const;
    /// The easiest map on which a kill quest can be done.
    std::optional<MAPENUM> WarpTarget();
    /// Forgets the player's progress.
    bool DeleteMission() const;

private:
    ELEMENT_TYPE RequiredElement() const { return static_cast<ELEMENT_TYPE>(condition2.value()); }
    void FindWarpTarget(int minLevel);

    bool isSetMap = false;
    std::optional<MAPENUM> _warpTarget;
};

}  // namespace gf
