/*
 * Checks the rules for quest keys, the tower's week and quest rewards against a clock and tables
 * that the tests control. Keys and the week's end are worked out from the time set with SetTime,
 * so each case is exact. The reward tests claim through RandomQuestManager, then compare what the
 * player owns.
 */
#include "data/master/DbHelperMaster.h"
#include "data/master/MMission.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/DbHelperPlayer2.h"
#include "data/save/PlayingDataSaveManager.h"
#include "features/quest/QuestLife.h"
#include "features/quest/RandomQuestManager.h"
#include "features/tower/UI_QuestReceiveMenu.h"
#include "support/MenuTest.h"

namespace gf {
namespace {

using QuestRules = MenuTest;

TEST_F(QuestRules, AKeyReturnsEveryThreeMinutes) {
    const struct {
        int count;
        double minutesAgo;
        std::string before, afterUse;
    } cases[] = {
        {4, 10, "7 02:00", "6 02:00"},  {9, 1, "9 02:00", "8 02:00"},
        {9, 4, "10 00:00", "9 03:00"},  {10, 1e9, "10 00:00", "9 03:00"},
        {0, 2.5, "0 00:30", "0 00:30"}, {2, -60, "2 03:00", "1 03:00"},  // The clock is behind.
    };
    const DateTime now(2020, 5, 1, 12);
    SetTime(now);
    PlayingDataSave& saved = PlayingDataSaveManager::Instance()->pData;
    QuestLife life;
    const auto shown = [&] { return std::to_string(life.currentLife()) + " " + life.nextLifeInText(); };
    for (const auto& c : cases) {
        saved.questKeyCount = c.count;
        saved.questKeyTick = now.AddMinutes(-c.minutesAgo).Ticks();
        EXPECT_EQ(shown(), c.before);
        EXPECT_EQ(life.UseLife(), c.count > 0);
        EXPECT_EQ(shown(), c.afterUse);
    }
}

TEST_F(QuestRules, TheTowersWeekEndsWithFriday) {
    // 1 May 2020 is a Friday. Time left is cut to whole units: at 22:30 an hour and a half gives
    // 1h, and under a minute gives no text.
    const std::pair<DateTime, const char*> cases[] = {
        {{2020, 4, 26, 12}, "5d"},       {{2020, 5, 1, 0}, "1d"},        {{2020, 5, 1, 22, 30}, "1h"},
        {{2020, 5, 1, 23, 30}, "30min"}, {{2020, 5, 1, 23, 59, 30}, ""}, {{2020, 5, 2, 9}, "7d"},
    };
    for (const auto& [now, left] : cases) {
        SetTime(now);
        EXPECT_EQ(UI_QuestReceiveMenu::endAt(), left);
    }
}

TEST_F(QuestRules, AQuestIsPaidOnceAndSurvivesAFailedPayment) {
    // A copy, so that changing the reward does not touch the shared row.
    MMission quest = *Master().GetMMissionById(2000000001);
    quest.giftType = static_cast<int>(GIFT_TYPE::EQUIPMENT);
    quest.rewardId = 1;
    quest.rewardCount = 3;
    const size_t pieces = Owned().GetAllEquipment().size();
    DbHelperPlayer2::Instance()->GetTUserMission(quest.missionId);
    // Claims twice, but the three pieces may arrive once.
    for (int claim = 0; claim < 2; ++claim) RandomQuestManager::ReceieveRandomQuestItem(quest);
    EXPECT_EQ(Owned().GetAllEquipment().size(), pieces + 3);
    EXPECT_TRUE(RandomQuestManager::CurrentQuests().empty());

    DbHelperPlayer2::Instance()->GetTUserMission(quest.missionId);
    // When the reward cannot be stored, the quest must stay in the list so that it can be claimed
    // again.
    BreakWritesTo("TPlayerEquipments");
    RandomQuestManager::ReceieveRandomQuestItem(quest);
    EXPECT_EQ(RandomQuestManager::CurrentQuests().size(), 1u);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(QuestRules, AFloorOfLastWeekIsNotPaid) {
    const auto climb = DbHelperPlayer2::Instance()->GetTowerTUserMission(1);
    climb->progress = 1;
    climb->SaveToPlayerDB2();
    const int coins = Owned().GetWallet()->coin;
    // The floor's progress is saved before the clock moves to a Saturday, where a new week begins.
    SetTime({2020, 5, 2});
    RandomQuestManager::ReceieveItem(*MMission::GetList(1).front());
    EXPECT_EQ(Owned().GetWallet()->coin, coins);
    EXPECT_EQ(DbHelperPlayer2::Instance()->GetTowerTUserMission(1)->receiveItemProgress, 0);
}

}  // namespace
}  // namespace gf
