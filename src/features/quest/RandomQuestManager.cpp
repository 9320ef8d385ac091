/*
 * Keeps up to three random quests dealt, advances missions from kills and map visits, and pays
 * rewards. Kills are queued and counted in batches, while a visit is written at once; both then
 * refresh the mission list and the quest view. Both kinds of claim go through Pay(), which marks
 * progress in one database and writes the reward in another.
 */
#include "features/quest/RandomQuestManager.h"

#include <algorithm>
#include <map>

#include "core/ExClass.h"
#include "core/loop/TaskRunner.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MMission.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/DbHelperPlayer2.h"
#include "features/quest/UI_QuestViewMenu.h"
#include "field/actor/Actor.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/CharacterParameter.h"
#include "rules/PlayingData.h"
#include "rules/StoreHelper.h"
#include "ui/overlay/QuickPopup.h"

namespace gf {
namespace {

constexpr float kCountSeconds = 1;

bool Holds(const MMission& mission) {
    return std::ranges::any_of(DbHelperPlayer2::Instance()->GetTUserMissionList(),
                               [&](const auto& row) { return row->missionId == mission.missionId; });
}

// Rows without a mission record are dropped before their type is read, so callers can use
// MMission() unchecked.
Rows<TUserMission> HeldOfType(MISSION_TYPE type) {
    Rows<TUserMission> rows = DbHelperPlayer2::Instance()->GetTUserMissionList();
    std::erase_if(rows, [type](const auto& row) { return !row->MMission() || row->MMission()->missionType() != type; });
    return rows;
}

void AnnounceProgress() {
    DbHelperPlayer2::Instance()->GetTUserMissionList(/*dirty=*/true);
    UI_QuestViewMenu::Reload();
}

/// Everything but experience, which is not written at once.
bool WriteReward(const MMission& mission) {
    DbHelperPlayer& player = *DbHelperPlayer::Instance();
    Transaction transaction;
    switch (mission.GiftType()) {
        // Spending a negative amount credits the wallet: a reward of 500 becomes UseCoin(-500).
        case GIFT_TYPE::COIN: player.UseCoin(kWalletId, -mission.rewardCount); break;
        case GIFT_TYPE::GEM: StoreHelper::Instance()->GiveFreeGem(mission.rewardCount); break;
        case GIFT_TYPE::ITEM: player.GetItem(mission.rewardId, mission.rewardCount, /*showMsg=*/true); break;
        case GIFT_TYPE::EQUIPMENT:
            // Equipment and cards are granted one piece per call, so a count of 3 makes three
            // calls within the one transaction.
            for (int piece = 0; piece < mission.rewardCount; ++piece) player.GetEquipment(mission.rewardId, true);
            break;
        case GIFT_TYPE::CARD:
            for (int piece = 0; piece < mission.rewardCount; ++piece) player.GetCard(mission.rewardId, true);
            break;
        case GIFT_TYPE::EXP: break;
    }
    return transaction.Commit();
}

/// `markPaid` writes to the other database, and is undone when the reward cannot be written.
void Pay(const MMission& mission, const std::function<bool()>& markPaid) {
    Transaction progress(DB_LIST::Player2);
    // The order matters: a failed mark stops before any reward is written, and a failed reward
    // returns before the mark is committed.
    if (!markPaid() || !WriteReward(mission) || !progress.Commit()) return;
    // Experience is added only after both commits, so a claim that failed earlier gives none and
    // shows no popup.
    if (mission.GiftType() == GIFT_TYPE::EXP) PlayingData::AddEXP(mission.rewardCount, /*fromParty=*/false);
    QuickPopup::Show(mission.Title() + " CLEAR!", SpriteStore::Instance()->GetUiSprite("clear"));
}

}  // namespace

Rows<TUserMission> RandomQuestManager::CurrentQuests() {
    Rows<TUserMission> rows = DbHelperPlayer2::Instance()->GetTUserMissionList();
    std::erase_if(rows, [](const auto& row) { return !row->MMission() || !row->MMission()->isRandomMission(); });
    // The save may hold more than the limit; the surplus is left out of the result but not
    // deleted.
    if (rows.size() > kMostQuests) rows.resize(kMostQuests);
    return rows;
}

Rows<TUserMission> RandomQuestManager::FillUpQuests() {
    // The number of tries is fixed by the count at the start: holding 1 quest gives two tries. The
    // loop therefore ends even when no candidate is left.
    for (auto held = CurrentQuests().size(); held < kMostQuests; ++held) InsertRandomQuest();
    return CurrentQuests();
}

void RandomQuestManager::InsertRandomQuest() {
    if (CurrentQuests().size() >= kMostQuests) return;
    Rows<MMission> candidates = DbHelperMaster::Instance()->GetMMissionList();
    // Leaves random missions that are not yet held and that suit the equipped character's power.
    std::erase_if(candidates, [](const auto& mission) {
        return !mission->isRandomMission() || Holds(*mission) ||
               !mission->isReccommendByCurrentEquippingCharacterPower();
    });
    // The call itself deals the quest, as its result is unused. With no candidate left, nothing is
    // dealt.
    if (!candidates.empty()) DbHelperPlayer2::Instance()->GetTUserMission(ExClass::Random(candidates)->missionId);
}

void RandomQuestManager::KillMonsterProcess(Actor& monster) {
    const CharacterParameter& stats = *monster.charparam();
    // Copies what the quests need, because the count runs later, when the monster may no longer
    // exist.
    killmonsterDataQueue.push({.monId = stats.MMonster_id, .level = stats.lv, .isBoss = stats.isBoss});
    TaskRunner::Instance()->ThrottleLastTask([] { Instance()->CountKills(); }, kCountSeconds,
                                             ThrottleTask::monsterkillmission);
}

void RandomQuestManager::CountKills() {
    const Rows<TUserMission> hunts = HeldOfType(MISSION_TYPE::KILL_MONSTER);
    std::map<int, int> tally;
    // Each kill is tested against every hunt, so one kill can advance several quests. The queue is
    // emptied even when no hunt is held.
    for (; !killmonsterDataQueue.empty(); killmonsterDataQueue.pop()) {
        for (const auto& row : hunts) {
            if (row->MMission()->ValidateKillMonster(killmonsterDataQueue.front())) ++tally[row->id];
        }
    }
    for (const auto& row : hunts) {
        // Only rows with a match are saved, once per batch: two matching kills take progress from
        // 5 to 7 in one write.
        if (!tally.contains(row->id)) continue;
        row->progress += tally[row->id];
        row->SaveToPlayerDB2();
    }
    if (!tally.empty()) AnnounceProgress();
}

void RandomQuestManager::BeenToMapProcess(MAPENUM map) {
    bool changed = false;
    for (const auto& row : HeldOfType(MISSION_TYPE::BEEN_TO_MAP)) {
        // For this mission type condition1 holds the map's number. Cleared rows are skipped, so
        // coming back writes nothing.
        if (row->IsClear() || row->MMission()->condition1 != static_cast<int>(map)) continue;
        row->progress = 1;
        row->SaveToPlayerDB2();
        changed = true;
    }
    if (changed) AnnounceProgress();
}

void RandomQuestManager::ReceieveRandomQuestItem(const MMission& mission) {
    // A quest no longer in the player's list pays nothing. Deleting its row is what marks it as
    // paid.
    if (Holds(mission)) Pay(mission, [&] { return mission.DeleteMission(); });
}

void RandomQuestManager::ReceieveItem(const MMission& mission) {
    // The week may have ended since the list was drawn.
    const auto row = DbHelperPlayer2::Instance()->GetTowerTUserMission(mission.missionId);
    if (!row || !row->isReceiveRewardAble()) return;
    row->receiveItemProgress += 1;
    Pay(mission, [&] { return row->SaveToPlayerDB2(); });
    // Asked for afresh whether or not the payment went through, since the step was added in memory
    // before it was written.
    DbHelperPlayer2::Instance()->GetTUserMissionList(/*dirty=*/true);
}

}  // namespace gf
