#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/Records.h"
#include "engine/FreshStart.h"
#include "ui/menu/UI_SwapMenuCore.h"

namespace gf {

struct MDailyBosses;
struct TDailyBossRankingsList;

/// A page for each of the day's bosses. It owns the state of the battle, which the rest of the game reads.
class UI_BossMenu : public UI_SwapMenuCore {
public:
    /// The boss being fought, if any.
    static inline std::shared_ptr<MDailyBosses> bossData;
    /// From the join until the result panel is left.
    static inline bool IsBattlingBoss = false;
    /// What the player has dealt in this battle.
    static inline int64_t totalDmg = 0;
    static inline const KeptForGood keptForGood_{[] {
        bossData.reset();
        IsBattlingBoss = false;
        totalDmg = 0;
    }};

    /// No ranking shows as one without rows.
    Routine ShowRanking(std::shared_ptr<TDailyBossRankingsList> ranking);
    Routine CloseRanking();

    /// It was opened on the boss map, so closing it without joining goes back to the field.
    bool isFromRetry = false;

protected:
    void InitMyLocalPart() override;
    Routine InitFn() override;
    Routine InitFnCore() override;
    Routine EndFn() override;

private:
    static constexpr int kPlaces = 10;

    Routine FillPage(Ref<ObjectPart> page, std::shared_ptr<MDailyBosses> boss, std::shared_ptr<MMonster> monster);
    void AskToJoin(std::shared_ptr<MDailyBosses> boss);
    void FillRanking(const TDailyBossRankingsList& ranking, const std::string& ownId);
    static std::string GemText(int bossId, int rank);

    Ref<SpriteSheetGroupPlayer> rankingGroup;
    std::array<std::string, kPlaces> nameList;
    /// The last is the player's own.
    std::array<std::string, kPlaces + 1> dmgList;
    Rows<MDailyBosses> dailyBossList;
};

}  // namespace gf
