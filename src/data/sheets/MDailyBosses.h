#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/GlobalEnum.h"
#include "data/sheets/SpreadSheetModelBase.h"
#include "engine/assets/Sprite.h"
#include "engine/object/Routine.h"

namespace gf {

struct TDailyBossRankingsList;

/// A boss that all players fight together.
struct MDailyBosses : SpreadSheetModelBase {
    static constexpr std::string_view kName = "MDailyBosses";

    /// Takes a reward's icon and its frame.
    using PicturesCallback = std::function<void(const std::array<SpritePtr, 2>&)>;
    using TextCallback = std::function<void(const std::string&)>;

    int id = 0;
    /// Its id on the web service. A daily boss takes the id of the day whenever it passes.
    int bossId = 0;
    int useMonsterId = 0, baseHp = 0;
    float statusMultiplier = 0;
    std::string bossCode, dayCode, bossFrom, bossTo;
    int active = 0, dailyBoss = 0;
    // Each reward is a GIFT_TYPE with an amount or an id. Joining gives the first on even levels, the second on odd.
    int joinBonus1Type = 0, joinBonus1Id = 0, joinBonus2Type = 0, joinBonus2Id = 0, killBonusType = 0, killBonusId = 0;
    FIELDS(id, bossId, useMonsterId, baseHp, statusMultiplier, bossCode, dayCode, bossFrom, bossTo, active, dailyBoss,
           joinBonus1Type, joinBonus1Id, joinBonus2Type, joinBonus2Id, killBonusType, killBonusId)

    // As last read from the web service. Until then the boss is as nobody has fought it, at level 1.
    int currentLv = 1;
    int64_t currentDamage = 0;
    int countUser = 0;
    std::shared_ptr<TDailyBossRankingsList> rankingList;

    bool IsPassValidate();
    int64_t GetHP(int level) const;
    /// Only for a row that has passed.
    std::string GetTimeLeftText() const;

    Routine JoinReward(PicturesCallback res, TextCallback rewardText) const;
    Routine KillReward(PicturesCallback res, TextCallback rewardText) const;
    static std::string RewardString(GIFT_TYPE gifttype, int giftVal);

    /// Puts the join reward into the gift box, once for each boss and level. True when it was stored just now.
    bool SendBonus() const;
    void SendKillBonus() const;

private:
    struct Reward {
        GIFT_TYPE type;
        int value;
    };

    Reward JoinBonus() const;
    Reward KillBonus() const { return {static_cast<GIFT_TYPE>(killBonusType), killBonusId}; }
    static Routine ShowReward(Reward reward, bool textNeedsIcon, PicturesCallback res, TextCallback rewardText);
    bool SendReward(MTEXT_NUM title, Reward reward, const std::string& key) const;
};

}  // namespace gf
