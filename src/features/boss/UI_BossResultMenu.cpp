/*
 * Sends the finished battle's damage to the server and pays out what the answer allows. InitFn
 * fills the texts before the fade-in. AfterFadeInFn then starts a timer and sends the report; the
 * lock screen goes away after the rewards, or when the timer finds no answer. The two buttons
 * leave differently: Back puts off its work until EndFn, while Retry ends the battle at once and
 * opens the boss menu before closing.
 */
#include "features/boss/UI_BossResultMenu.h"

#include "combat/attack/PlayerAttackManager.h"
#include "core/Define.h"
#include "core/DefineUI.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "features/boss/BossCard.h"
#include "features/boss/UI_BossMenu.h"
#include "field/actor/Player.h"
#include "online/web/WebApiManager.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using Status = WebApiManager::ATTACK_BOSS_STATUS;

// Indexed by the numeric value of the status, so the order has to follow the enum's.
constexpr const char* kStatusNames[] = {"ERROR", "SUCCESS", "KILL"};
constexpr float kTimeOutSeconds = 15;
constexpr int kHealOnLeaving = 500;

// Revive gets the amount with its sign turned, so 500 goes in as -500. Without a ready player that
// call is skipped, but the boss data is still cleared.
void EndBattle(int heal) {
    if (const Ref<Player> player = GameMainController::ReadyPlayer()) player->playerAtkManager()->Revive(-heal);
    WebApiManager::Instance()->ClearBossData();
}

}  // namespace

void UI_BossResultMenu::InitParts() {
    minAliveTime = 0;  // Retry has ended the battle by the time it closes the panel, so that close must not be dropped.
    OnClick("back", [this] { Back(); });
    OnClick("retry", [this] { Retry(); });
    Part<Label>("back_text")->SetText(ExClass::Text(MTEXT_NUM::UI_NPC_back));
    Part<Label>("retry_text")->SetText(ExClass::Text(MTEXT_NUM::UI_COMMON_Retry));
}

Routine UI_BossResultMenu::InitFn() {
    // The opener has already shown the lock screen, so from here on this panel owes one Unlock.
    holdsLock_ = true;
    for (const char* key : {"item1_frame", "item2_frame"}) Part(key)->SetActive(false);
    Part<Label>("name_text")->SetText(nameLabel);
    // Cast before dividing, since whole numbers would give 0 for any HP below the maximum: 30 of
    // 100 has to give 0.3.
    Part<Image>("hp_gauge")->fill = static_cast<float>(hp) / static_cast<float>(maxHp);
    Part<Label>("hp_text")->SetText(DefineUI::LeftHPSPTextCal(hp));
    Part<Label>("dmg_text")->SetText(DefineUI::LeftHPSPTextCal(UI_BossMenu::totalDmg));
    co_await NextFrame();
}

Routine UI_BossResultMenu::AfterFadeInFn() {
    // A copy of its own, so that the answer can be compared with the battle that was reported,
    // even if bossData has been reset or replaced meanwhile.
    const std::shared_ptr<MDailyBosses> boss = UI_BossMenu::bossData;
    if (!boss) co_return Unlock();
    isSendData = isJoinR = isKillR = false;
    // Started before the request, because the co_await below holds this routine until the request
    // is over.
    cc = StartRoutine(CheckTimeOut());

    const auto answered = [this, boss](Status status) {
        LogInfo(std::string("AttackBossStatus ") + kStatusNames[static_cast<int>(status)]);
        isSendData = true;
        // isSendData is set before this test, so an error also counts as an answer and keeps the
        // timer quiet. An answer for a battle that is no longer the current one gives no reward.
        if (status == Status::ERROR || UI_BossMenu::bossData != boss) return;
        // A kill passes through here too, so it can earn both rewards, which are then shown one
        // after the other.
        isJoinR = boss->SendBonus();
        if (status != Status::KILL) return;
        Part<Label>("dmg_text")->SetText(ExClass::Text(MTEXT_NUM::UI_BOSS_QuestSuccessful));
        boss->SendKillBonus();
        isKillR = true;
    };
    co_await WebApiManager::Instance()->AttackBoss(boss->bossId, boss->currentLv, UI_BossMenu::totalDmg,
                                                   boss->currentDamage, answered);
    if (isJoinR) co_await BossCard::ShowReward(ExClass::Parts(object()), boss, BossCard::Reward::Join);
    if (isKillR) co_await BossCard::ShowReward(ExClass::Parts(object()), boss, BossCard::Reward::Kill);
    Unlock();
}

Routine UI_BossResultMenu::CheckTimeOut() {
    co_await Seconds(kTimeOutSeconds);
    if (isSendData) co_return;
    GlobalMenuManager::Instance()->ReportNoNetwork();
    Unlock();
}

void UI_BossResultMenu::Unlock() {
    const Ref<GlobalMenuManager> overlays = GlobalMenuManager::Instance();
    // The flag is cleared as it is read, so the report, the timer and the destruction of the panel
    // can each call this and the lock is hidden once per opening. The overlays are tested because
    // they may be gone by then.
    if (std::exchange(holdsLock_, false) && overlays) overlays->HideLockMsg();
}

void UI_BossResultMenu::Back() {
    _endAction = [] {
        EndBattle(kHealOnLeaving);
        ChangeSceneManager::Instance()->LoadScene(SCENE::GameScene);
    };
    Close();
}

void UI_BossResultMenu::Retry() {
    // A second tap during the closing would end the battle again and open another boss menu.
    if (IsClosing()) return;
    EndBattle(Define::MAX_HPSP);
    SubMenuManager::Instance()->ShowBoss({}, /*isFromRetry=*/true);
    Close();
}

Routine UI_BossResultMenu::EndFn() {
    // Stopped first, so that the timer cannot report a missing network for a panel that has
    // closed.
    cc.Stop();
    ExClass::Call(std::exchange(_endAction, {}));
    co_await NextFrame();
}

}  // namespace gf
