/*
 * Loads the daily bosses with their levels and rankings, reports the player's damage and gives out
 * ranking gems. GetDailyBossBuffer answers from dailyBossList while it is fresh and otherwise
 * awaits LoadBosses, which asks the service about one boss after another. Levels and rankings have
 * separate deadlines, bufferTime and bufferTime3. AttackBoss looks only in the loaded list, so the
 * list must have been read first, and it leaves the cached totals as they are.
 */
#include <algorithm>

#include "core/ExClass.h"
#include "data/gift/DbHelperGift.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TUserData.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MDailyBosses.h"
#include "data/sheets/Schedule.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/object/Clock.h"
#include "features/boss/UI_BossMenu.h"
#include "online/web/WebApiManager.h"
#include "rules/GiftSys.h"
#include "server/Statement.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kLevelsFreshSeconds = 300;
constexpr float kAlertSeconds = 3;
constexpr float kRankingsFreshSeconds = 900;
/// During this hour an empty list of bosses is kept rather than asked for again.
constexpr int kQuietHour = 4;

// The lock screen's gauge.
constexpr float kProgressBegun = 0.2f;
constexpr float kProgressListed = 0.39f;
constexpr float kProgressOfAllBosses = 0.5f;
constexpr float kProgressLoaded = 0.9f;

}  // namespace

Routine WebApiManager::GetDailyBossBuffer(std::function<void(std::optional<Rows<MDailyBosses>>)> callback) {
    // lastcheckHour starts at -1, which no hour equals, and moves on only after bosses were
    // obtained. A failed load in a new hour is therefore tried again as a new hour.
    const bool isNewHour = Schedule::Now().Hour() != lastcheckHour;
    std::optional<Rows<MDailyBosses>> bosses = dailyBossList;
    if (isNewHour || !bosses || Clock::Now() > bufferTime) bosses = co_await LoadBosses(isNewHour);
    if (bosses) {
        lastcheckHour = Schedule::Now().Hour();
        ShowLoadProgress(kProgressLoaded);
    }
    callback(std::move(bosses));
    // This tests the member because the local list has been moved into the callback. Dropping an
    // empty list makes the next call load again.
    if (dailyBossList && dailyBossList->empty() && Schedule::Now().Hour() != kQuietHour) dailyBossList.reset();
}

RoutineOf<std::optional<Rows<MDailyBosses>>> WebApiManager::LoadBosses(bool isNewHour) {
    LogInfo("RELOAD BOSS");
    const float start = Clock::Now();
    const bool rankingsDue = isNewHour || start > bufferTime3;
    // Worked out before the deadlines are cleared, so that a reload for levels alone keeps the
    // rankings' old one. A full load at 1000 keeps levels until 1300 and rankings until 1900; a
    // reload at 1400 sets levels to 1700 and leaves 1900.
    const float rankingsFreshUntil = rankingsDue ? start + kRankingsFreshSeconds : bufferTime3;
    // Both stay expired unless the load completes, or stale levels would pass for fresh ones.
    bufferTime = bufferTime3 = 0;

    ShowLoadProgress(kProgressBegun);
    // Within the same hour the boss objects are kept, and with them the rankingList of a load in
    // which rankings are not due.
    if (isNewHour || !dailyBossList) dailyBossList = CsvReaderHelper::Instance()->dailyBossList();
    ShowLoadProgress(kProgressListed);

    // The copy keeps the loop's list alive if ClearBossData resets the member during a wait. It
    // shares the boss objects, so the values written below show in dailyBossList too.
    const Rows<MDailyBosses> bosses = *dailyBossList;
    for (const auto& boss : bosses) {
        // The bosses share half of the gauge: with four, each adds 0.125 and it climbs from 0.39
        // to 0.89, just short of kProgressLoaded.
        ShowLoadProgress(currentPer + kProgressOfAllBosses / static_cast<float>(bosses.size()));
        const std::optional<BossLevel> status = co_await GetCurrentBossLevelAndSumDamage(boss);
        // A missing level ends the whole load, whereas a missing ranking below only leaves that
        // boss with the list it had.
        if (!status) co_return std::nullopt;
        boss->currentLv = status->level;
        boss->currentDamage = status->damage;
        boss->countUser = status->players;
        if (!rankingsDue) continue;
        if (const auto ranking = co_await GetDailyBossRanking(boss->bossId)) {
            boss->rankingList = ranking;
            SendRankingBonus(*ranking);
        }
    }
    bufferTime = start + kLevelsFreshSeconds;
    bufferTime3 = rankingsFreshUntil;
    co_return bosses;
}

void WebApiManager::ShowLoadProgress(float progress) {
    // Stored even when there is no overlay, because LoadBosses adds its next step to this value.
    currentPer = progress;
    if (const auto overlays = GlobalMenuManager::Instance()) overlays->SetLockLoadPercent(currentPer);
}

RoutineOf<std::optional<WebApiManager::BossLevel>> WebApiManager::GetCurrentBossLevelAndSumDamage(
    std::shared_ptr<MDailyBosses> boss) {
    const auto status = co_await GetDailyBossStatus(boss->bossId);
    if (!status) co_return std::nullopt;
    const auto top = std::ranges::max_element(status->arrObject, {}, &TDailyBossStatus::level);
    // Some servers answer for an unfought boss with a row of empty cells.
    if (top == status->arrObject.end() || top->level < 1) co_return BossLevel();
    // A beaten level means that the next one is open and untouched: with 1000 HP at level 3, a sum
    // of 1000 gives level 4 with no damage and no players. The 64-bit sum keeps the highest int
    // from overflowing.
    if (top->SumDamage() >= boss->GetHP(top->level)) co_return BossLevel{Saturate(int64_t{top->level} + 1)};
    co_return BossLevel{top->level, top->SumDamage(), top->countUser};
}

Routine WebApiManager::AttackBoss(int bossId, int level, int64_t damage, int64_t currentDamage,
                                  std::function<void(ATTACK_BOSS_STATUS)> callback) {
    // A copy of the list, because the iterator found in it is used again after the wait, when
    // ClearBossData may have emptied the member.
    const Rows<MDailyBosses> bosses = dailyBossList.value_or(Rows<MDailyBosses>());
    const auto boss = std::ranges::find(bosses, bossId, &MDailyBosses::bossId);
    const auto user = NamedUser();
    if (boss == bosses.end() || !user) co_return;
    if (!co_await AddDamage(*user, bossId, level, damage)) co_return callback(ATTACK_BOSS_STATUS::ERROR);
    // Reaching the HP exactly is a kill: with 1000 HP, 900 before and 100 now give KILL, while 99
    // gives SUCCESS. Damage that others dealt since the caller's last reading is not counted.
    callback(currentDamage + damage < (*boss)->GetHP(level) ? ATTACK_BOSS_STATUS::SUCCESS : ATTACK_BOSS_STATUS::KILL);
}

// The statement is turned into text before the routine is handed back, so the user need not
// outlive this call.
RoutineOf<bool> WebApiManager::AddDamage(const TUserData& user, int bossId, int level, int64_t damage) {
    return Query(Statement{Statement::Kind::AddDamage, {bossId, level, damage, user.userName, user.userId}}.ToSql());
}

RoutineOf<std::shared_ptr<TDailyBossStatusList>> WebApiManager::GetDailyBossStatus(int bossId) {
    return Query<TDailyBossStatusList>(Statement{Statement::Kind::BossStatus, {bossId}}.ToSql());
}

// Unlike posting damage, reading needs only a current user, who may still be without a name.
RoutineOf<std::shared_ptr<TDailyBossRankingsList>> WebApiManager::GetDailyBossRanking(int bossId) {
    const auto user = DbHelperPlayer::Instance()->GetCurrentUserData();
    if (!user) co_return nullptr;
    const Statement read{Statement::Kind::BossRanking, {bossId, user->userId}};
    co_return co_await Query<TDailyBossRankingsList>(read.ToSql());
}

void WebApiManager::SendRankingBonus(const TDailyBossRankingsList& ranking) {
    const auto user = DbHelperPlayer::Instance()->GetCurrentUserData();
    if (!user) return;
    const auto& rows = ranking.arrObject;
    const auto place = std::ranges::find(rows, user->userId, &TDailyBossRankings::userId) - rows.begin();
    // A player who is not listed gets a place equal to the number of rows and leaves here, as does
    // one beyond the tenth place. This also means that rows.front() below has a row to read.
    if (place >= std::min(std::ssize(rows), std::ssize(getGList))) return;
    const std::string key = DbHelperGift::Instance()->GetRankingBonus(rows.front().bossId, static_cast<int>(place));
    if (key.empty()) return;

    const std::string title = ExClass::Text(MTEXT_NUM::UI_BOSS_Rankingreward);
    // The place counts from 0 and the text from 1, so place 1 reads "Rank 2 : GEM x3".
    const std::string detail = Format("Rank {0} : GEM x{1}", place + 1, getGList[place]);
    if (!GiftSys::Instance()->AddGift(title, detail, GIFT_TYPE::GEM, getGList[place], key)) return;
    if (const auto hud = SubMenuManager::Instance()) {
        hud->ShowQuickAlert(title + " " + ExClass::Text(MTEXT_NUM::UI_COMMON_Get) + "\n  " + detail, kAlertSeconds);
    }
}

void WebApiManager::ClearBossData() {
    UI_BossMenu::IsBattlingBoss = false;
    UI_BossMenu::totalDmg = 0;
    UI_BossMenu::bossData.reset();
    dailyBossList.reset();
    // With rankings expired as well, the next load reads them even within the same hour.
    bufferTime = bufferTime3 = 0;
}

}  // namespace gf
