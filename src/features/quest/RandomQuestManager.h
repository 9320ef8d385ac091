#pragma once

#include <queue>

#include "core/GlobalEnum.h"
#include "core/Singleton.h"
#include "data/Records.h"
#include "features/quest/KillMonsterData.h"

namespace gf {

class Actor;

/// Deals the random quests, counts kills and visits toward them, and pays the rewards of every mission.
class RandomQuestManager : public Singleton<RandomQuestManager> {
public:
    static constexpr int kMostQuests = 3;

    /// The random quests that the player holds.
    static Rows<TUserMission> CurrentQuests();
    /// The same, after dealing one for each that is missing. There may still be fewer.
    static Rows<TUserMission> FillUpQuests();
    /// Deals one that suits the character's power, when there is room for it.
    static void InsertRandomQuest();

    /// The kills of a second are counted together, at its end.
    void KillMonsterProcess(Actor& monster);
    static void BeenToMapProcess(MAPENUM map);

    // When a write fails, nothing is paid and the reward can be claimed again.
    /// Pays a quest that the player holds, and removes it.
    static void ReceieveRandomQuestItem(const MMission& mission);
    /// Pays a step of the tower, when a cleared floor is still unpaid.
    static void ReceieveItem(const MMission& mission);

private:
    void CountKills();

    std::queue<KillMonsterData> killmonsterDataQueue;
};

}  // namespace gf
