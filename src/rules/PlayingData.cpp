/*
 * Queues experience, turns it into levels in batches, and mirrors the main character's figures for
 * display. AddEXP fills the static queue and asks for a batch; the request waits until the menus
 * are closed, then a throttled task runs ApplyBatch, which writes the character's row, announces
 * the result and schedules the next run. Load must have finished before a batch applies or
 * UpdateMe refreshes the mirror, and it also restarts a queue left over from an earlier scene.
 * After a batch, the stat block and the mirror are copied from the reloaded row.
 */
#include "rules/PlayingData.h"

#include <numeric>
#include <utility>

#include "combat/attack/PlayerAttackManager.h"
#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MLeveling.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "online/realtime/RealtimeManager.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "rules/GiftSys.h"
#include "rules/bonus/EquipData.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/bonus/PartySkillData.h"
#include "rules/boost/Products.h"
#include "rules/boost/StoreSys.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/hud/UI_ComboMenu.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kRefreshSeconds = 0.2f, kBatchSeconds = 1.5f, kPartySendSeconds = 1, kCelebrationSeconds = 2;
constexpr float kExpFactor = 4;
constexpr int kPointsPerLevel = 8, kLevelsPerExtraPoint = 25;

// Needs a current player. Load and ApplyBatch make sure of one; callers of the public methods must
// do so themselves.
Player& MainCharacter() { return *GameMainController::Instance()->CurrentPlayer; }

bool IsPlayerSettled() {
    const auto spawner = PlayerGenerateManager::Instance();
    return GameMainController::ReadyPlayer() && !(spawner && spawner->IsCreatingPlayer);
}

// Dereferences the row, so the table must hold every level asked for, the highest included:
// ApplyBatch calls this before it tests the level cap.
int NeededExp(int level) { return DbHelperMaster::Instance()->GetLevelingData(level)->needExp; }

float Ratio(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / whole; }

void ShowLog(const std::string& line) {
    if (const auto hud = SubMenuManager::Instance()) hud->ShowLogMessage(line);
}

std::string ExpLine(float total, int needed) {
    const int extraExp = StoreSys::Instance()->CurrentExpPercent();
    return Format(SubMenuManager::GetExpFormat(), ColorDefine::GET_EXP, ToInt(total), ColorDefine::GET_EXP,
                  extraExp > 0 ? Format("[{0}%]", extraExp) : "",
                  ToText(std::min(100.f, total / needed * 100), "0.00"));
}

// Experience beyond the level is dropped, not carried over. The points use the new level: reaching
// 23 gives 24 / 25 = 0 extra and so 8, reaching 24 gives 25 / 25 = 1 and so 9, before the
// product's share.
void LevelUp(TPlayerCharacter& row) {
    row.exp = 0;
    row.level += 1;
    const int extra = ProductMoreStatus::Instance()->HasEffect() ? ProductMoreStatus::value : 0;
    const int64_t points = kPointsPerLevel + extra + (row.level + 1) / kLevelsPerExtraPoint;
    row.statusPoint = std::min(Saturate(row.statusPoint + points), Define::MAX_HPSP);
}

void Celebrate() {
    if (const auto player = GameMainController::ReadyPlayer(); player && player->emo()) player->emo()->Heart(100);
    Sound::Instance()->PlaySe(SE_GAME::playerlevelup);
    if (PlayingDataSaveManager::Instance()->pData.Vibrate) Device::Vibrate();
}

void AnnounceLevel(int level) {
    ShowLog(Format(ExClass::Text(MTEXT_NUM::UI_LOG_CharRankUpLog), ColorDefine::GET_EXP,
                   ExClass::Text(MTEXT_NUM::UI_COMMON_LvUp), level - 1, level));
    GiftSys::Instance()->AddLevelUpGift(level);
    // Several levels gained within two seconds share one celebration, while the gift and the log
    // line come for each.
    TaskRunner::Instance()->ThrottleFirstTask([] { Celebrate(); }, kCelebrationSeconds, ThrottleTask::lvup);
}

}  // namespace

Routine PlayingData::Load(std::function<void()> callback) {
    co_await WaitUntil([] { return IsPlayerSettled(); });
    IsReady = false;
    Player& player = MainCharacter();
    UpdatePlayingStatusAfterKill();
    player.eqData->Reload();
    player.eqSkillData->Reload();
    player.partySkillData->Reload();
    player.charparam()->Reload();
    CurrentPlayerHP = ToInt(player.charparam()->CurrentHp());
    CurrentPlayerSP = ToInt(player.charparam()->CurrentSp());
    // Runs while IsReady is still false, so the callback sees the reloaded stats before the mirror
    // resumes.
    ExClass::Call(callback);
    IsReady = true;
    if (!toAddExpQueue.empty()) RequestBatch();
}

void PlayingData::UpdateMe() {
    if (!IsReady || Clock::Now() - updateTime < kRefreshSeconds) return;
    // Set before the player is looked up, so a missing player is looked for again after 0.2 s, not
    // every frame.
    updateTime = Clock::Now();
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return;
    CharacterParameter& block = *player->charparam();
    CurrentPlayerHP = ToInt(block.CurrentHp());
    CurrentPlayerSP = ToInt(block.CurrentSp());
    CurrentPlayerMAXHP = ExClass::ToMaxInGameInt(block.maxHp() + block.hpPlus);
    CurrentPlayerMAXSP = ExClass::ToMaxInGameInt(block.maxSp() + block.spPlus);
}

// Copies from the row held in memory; after a write, ReloadPlayerOnly has to come first, as in
// FinishBatch.
void PlayingData::UpdatePlayingStatusAfterKill() {
    Player& player = MainCharacter();
    const TPlayerCharacter& row = *player.playerData->tPlayerCharacter;
    CurrentPlayerId = row.id;
    CurrentPlayerStatusPoint = row.statusPoint;
    player.charparam()->lv = CurrentPlayerLevel = row.level;
    player.charparam()->exp = row.exp;
}

void PlayingData::UpdatePlayingMainStatus() {
    Player& player = MainCharacter();
    // The stats come first: the reload works out the attack interval from them.
    player.ReloadPlayerOnly();
    const TPlayerCharacter& row = *player.playerData->tPlayerCharacter;
    CharacterParameter& block = *player.charparam();
    block.Str = row.Str;
    block.Vit = row.Vit;
    block.Dex = row.Dex;
    block.Agi = row.Agi;
    block.Int = row.Int;
    block.Luk = row.Luk;
    CurrentPlayerStatusPoint = row.statusPoint;
    player.Reload();
}

void PlayingData::UpdatePlayingAfterReborn() {
    Player& player = MainCharacter();
    player.ReloadPlayerOnly();
    UpdatePlayingStatusAfterKill();
    player.charparam()->CloverRank = player.playerData->tPlayerCharacter->reborn;
    player.Reload();
}

std::array<int, 2> PlayingData::CurrentExpPercent() const {
    const CharacterParameter& block = *MainCharacter().charparam();
    return {block.CurrentLevelFloorExp(), block.MaxExp()};
}

float PlayingData::CurrentHpPercent() const { return Ratio(CurrentPlayerHP, CurrentPlayerMAXHP); }
float PlayingData::CurrentSpPercent() const { return Ratio(CurrentPlayerSP, CurrentPlayerMAXSP); }

// The two percentages are added, not multiplied: 10 points with a combo of 100 and a bonus of 50
// give 10 * 4 * 150 / 100 = 60.
float PlayingData::CalTotalExp(float exp) {
    const float comboPercent = UI_ComboMenu::expPlus;
    return exp * kExpFactor * (comboPercent + StoreSys::Instance()->CurrentExpPercent()) / 100;
}

void PlayingData::AddEXP(float exp, bool fromParty) {
    if (DbHelperPlayer::Instance()->GetCurrentEquippingPlayerLevel() >= Define::MAX_CHAR_LEVEL) return;
    toAddExpQueue.push_back(fromParty ? exp : CalTotalExp(exp));
    if (const auto hud = SubMenuManager::Instance(); hud && fromParty)
        hud->ShowLogMessage("[Party Exp] +" + ToText(exp));
    if (const auto playing = Instance()) playing->RequestBatch();
}

void PlayingData::AddPartyExp(float exp) {
    partyExp += exp;
    const auto send = WhileAlive([this] {
        // The raw sum is multiplied here, with the combo at the time of sending. Without a
        // connection it is dropped, as the reset below runs either way.
        if (const auto online = RealtimeManager::Ready()) online->PartyObtainEXP(CalTotalExp(partyExp));
        partyExp = 0;
    });
    TaskRunner::Instance()->ThrottleLastTask(std::function<void()>(send), kPartySendSeconds, ThrottleTask::partyexp);
}

void PlayingData::RequestBatch() {
    // One waiting routine is enough: gains that arrive meanwhile are already in the queue.
    if (!isWaitingUI) isWaitingUI = StartRoutine(RequestBatchAfterMenus());
}

Routine PlayingData::RequestBatchAfterMenus() {
    co_await WaitWhile([] { return UIManager::Instance()->IsOnGui(); });
    ScheduleBatch();
}

void PlayingData::ScheduleBatch() {
    // The run may fall in the next scene, whose own request the throttle drops meanwhile.
    const auto run = [] {
        // Looks the instance up again, since the one that asked may be gone by the time this runs.
        if (const auto playing = Instance()) playing->ApplyBatch();
    };
    TaskRunner::Instance()->ThrottleLastTask(run, kBatchSeconds, ThrottleTask::addexp);
}

void PlayingData::ApplyBatch() {
    if (toAddExpQueue.empty()) return;
    if (!IsReady || !IsPlayerSettled()) return ScheduleBatch();

    // Read, changed and written in one go, so that neither a warp nor a menu's own write can come between.
    const auto character = DbHelperPlayer::Instance()->GetCurrentPlayerData();
    // A copy, so a failed save leaves the original unchanged.
    TPlayerCharacter row = *character->tPlayerCharacter;
    const int needed = NeededExp(row.level);
    const float total = std::accumulate(toAddExpQueue.begin(), toAddExpQueue.end(), 0.f);
    if (total <= 0 || row.level >= Define::MAX_CHAR_LEVEL) return toAddExpQueue.clear();

    // A batch gives at most one level: with 100 needed, 90 held and 250 queued, 100 is added, the
    // resulting 190 passes 100, and LevelUp starts the next level at 0.
    const int gained = std::min(ToInt(total), needed);
    row.exp = Saturate(int64_t{row.exp} + gained);
    const bool levelsUp = row.exp >= needed;
    if (levelsUp) LevelUp(row);
    if (!row.SaveToPlayerDB()) return;  // The queue waits for the next gain.
    toAddExpQueue.clear();

    ShowLog(ExpLine(std::min<float>(total, needed), needed));
    // Comes after the save, so that no level gift goes out for a level that was not stored.
    if (levelsUp) AnnounceLevel(row.level);
    FinishBatch(levelsUp);
}

void PlayingData::FinishBatch(bool levelledUp) {
    MainCharacter().ReloadPlayerOnly();
    UpdatePlayingStatusAfterKill();
    if (levelledUp) {
        MainCharacter().playerAtkManager()->FullRecover();
        if (const auto hud = SubMenuManager::Instance()) hud->PushLvUpBtn();
    }
    // Picks up gains queued since the clear; with none, ApplyBatch returns at once and the cycle
    // ends.
    ScheduleBatch();
}

}  // namespace gf
