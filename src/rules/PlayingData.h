#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/loop/CorutineManager.h"
#include "engine/FreshStart.h"

namespace gf {

/// The main character as the HUD shows it, and the queue that turns experience into levels.
class PlayingData : public Updated<MonoSingleton<PlayingData>> {
public:
    // Refreshed five times a second. The maxima include the bonuses.
    int CurrentPlayerHP = 0, CurrentPlayerMAXHP = 0, CurrentPlayerSP = 0, CurrentPlayerMAXSP = 0;
    int CurrentPlayerLevel = 0, CurrentPlayerStatusPoint = 0;
    /// Of its owned row.
    int CurrentPlayerId = 0;
    bool IsReady = false;
    /// Experience that waits for the next batch. It outlasts the scene, so that a warp loses none.
    static inline std::vector<float> toAddExpQueue;
    static inline const KeptForGood keptForGood_{[] { toAddExpQueue.clear(); }};

    /// Works out the main character's bonuses anew, once it is ready.
    void Reload(std::function<void()> callback = {}) { StartRoutine(Load(std::move(callback))); }
    // These bring the stat block and this mirror in line with the character's row.
    void UpdatePlayingStatusAfterKill();
    void UpdatePlayingMainStatus();
    void UpdatePlayingAfterReborn();

    /// The experience gained within the level, and what the level takes.
    std::array<int, 2> CurrentExpPercent() const;
    // From 0 to 1.
    float CurrentHpPercent() const;
    float CurrentSpPercent() const;

    /// Applied in a batch 1.5 s later, or that long after the menus close. The party's share comes multiplied already.
    static void AddEXP(float exp, bool fromParty);
    void AddPartyExp(float exp);
    /// With the combo and the bonuses.
    static float CalTotalExp(float exp);

    void UpdateMe() override;

protected:
    void OnStart() override { Reload(); }

private:
    Routine Load(std::function<void()> callback);
    void RequestBatch();
    Routine RequestBatchAfterMenus();
    static void ScheduleBatch();
    void ApplyBatch();
    void FinishBatch(bool levelledUp);

    float updateTime = 0;
    /// Gathered since the last send.
    float partyExp = 0;
    RoutineHandle isWaitingUI;
};

}  // namespace gf
