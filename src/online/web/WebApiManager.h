#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/Records.h"
#include "online/web/WebApiManagerCore.h"

namespace gf {

struct MDailyBosses;

/// Everything that the game asks of the web service, and the totals of the live bonus events.
class WebApiManager : public WebApiManagerCore<WebApiManager> {
public:
    enum class ATTACK_BOSS_STATUS { ERROR, SUCCESS, KILL };

    /// Gems for the first ten places.
    static constexpr int getGList[] = {5, 3, 2, 1, 1, 1, 1, 1, 1, 1};

    // The login record

    /// Logs in, then fetches the players of the towns when the friend list is due.
    void LoginAsync();
    /// Without a named user nothing is sent and nothing answered.
    Routine Login(std::function<void(bool)> callback);
    Routine FetchMaploginData();
    /// The Base64 of this player's PlayerOnlineData.
    static std::string CreatePlayerData();

    // Bonus events

    void ExtraBonusCheck();
    /// A line for each live event, or "NONE".
    const std::string& BonusExtraText();
    int BonusExtraExp() const { return expEx; }
    int BonusExtraDrop() const { return dropEx; }
    int BonusExtraDmg() const { return dmgEx; }

    // Comment boards

    Routine AddChat(CHAT_TYPE type, int innerId, std::string message, std::function<void(bool)> callback);
    /// The newest comments first; none after a failure.
    Routine GetChat(CHAT_TYPE type, int innerId, std::function<void(std::shared_ptr<TChatsList>)> callback);
    /// Shows a comment just posted without reading the board again.
    void AddLocalChat(CHAT_TYPE type, int innerId, const std::string& name, const std::string& msg);
    bool IsChatAble() const;
    std::string NextChatText() const;

    // Daily bosses

    /// Today's bosses with their levels and rankings; none after a failure.
    Routine GetDailyBossBuffer(std::function<void(std::optional<Rows<MDailyBosses>>)> callback);
    /// `currentDamage` is the level's total as last read. No answer for an unlisted boss or without a named user.
    Routine AttackBoss(int bossId, int level, int64_t damage, int64_t currentDamage,
                       std::function<void(ATTACK_BOSS_STATUS)> callback);
    /// Gives the gems for the player's place, once for each boss and place.
    void SendRankingBonus(const TDailyBossRankingsList& ranking);
    /// Ends the boss battle and makes the next GetDailyBossBuffer read everything again.
    void ClearBossData();

private:
    struct Board {
        std::shared_ptr<TChatsList> comments;
        float freshUntil = 0;
    };
    struct BossLevel {
        int level = 1;
        int64_t damage = 0;
        int players = 0;
    };

    /// None while the player has no name.
    static std::shared_ptr<TUserData> NamedUser();

    RoutineOf<bool> AddDamage(const TUserData& user, int bossId, int level, int64_t damage);
    RoutineOf<std::shared_ptr<TDailyBossStatusList>> GetDailyBossStatus(int bossId);
    RoutineOf<std::shared_ptr<TDailyBossRankingsList>> GetDailyBossRanking(int bossId);
    RoutineOf<std::optional<BossLevel>> GetCurrentBossLevelAndSumDamage(std::shared_ptr<MDailyBosses> boss);
    RoutineOf<std::optional<Rows<MDailyBosses>>> LoadBosses(bool isNewHour);
    void ShowLoadProgress(float progress);

    std::string bonusText;
    double extraTimeChecK = 0;
    int expEx = 0, dmgEx = 0, dropEx = 0;

    std::map<std::pair<CHAT_TYPE, int>, Board> chatBuffer;
    double nextComment = 0;

    std::optional<Rows<MDailyBosses>> dailyBossList;
    /// The game times after which the levels and the rankings are read again.
    float bufferTime = 0, bufferTime3 = 0;
    int lastcheckHour = -1;
    float currentPer = 0.5f;
};

}  // namespace gf
