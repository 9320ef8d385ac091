/*
 * Follows a running boss battle and ends it when the time is up or one side has fallen. InitFn
 * waits for the boss, writes the names and starts the clock, and until then UpdateMe does nothing.
 * EndBattle stops the updates, shows the lock screen and passes the last HP read to the result
 * panel.
 */
#include "features/boss/UI_BossStatusMenu.h"

#include "combat/monster/Monster.h"
#include "core/DefineUI.h"
#include "core/GameMainController.h"
#include "data/master/MMonster.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/object/Clock.h"
#include "features/boss/UI_BossMenu.h"
#include "field/actor/Player.h"
#include "rules/CharacterParameter.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr int kBattleSeconds = 60;
constexpr int kNoSecondShown = 99;
constexpr int SkipEveryXFrame = 4;

}  // namespace

void UI_BossStatusMenu::InitParts() {
    hp_text = Part<Label>("hp_text");
    name_text = Part<Label>("name_text");
    time_text = Part<Label>("time_text");
    hp_gauge.bar = Part<Image>("hp_gauge");
}

Routine UI_BossStatusMenu::InitFn() {
    // The countdown ends at 60, so 99 differs from the first elapsed second and the first update
    // writes the time.
    bufferTime = kNoSecondShown;
    isBossStart = false;
    co_await WaitUntil([this] { return static_cast<bool>(targetBoss); });

    const Ref<CharacterParameter> boss = targetBoss->charparam();
    const std::string name = boss->GetBaseMonsterData()->name();
    name_text->SetText(Format("<size=9>Lv.{0}</size> {1}", boss->lv, name));
    resultName_ = Format("Lv.{0}\n{1}", boss->lv, name);
    hp_gauge.Forget();
    timer = Clock::Now();
    isBossStart = true;
    co_await NextFrame();
}

void UI_BossStatusMenu::UpdateMe() {
    // A player who has given up is on the way out, and must not take a lock screen along.
    if (!isBossStart || !UI_BossMenu::IsBattlingBoss) return;
    // Lets four calls through and drops the fifth: counts 1 to 4 go on, and 5 sets the counter
    // back to 0 and returns.
    if (++currentFrameCount > SkipEveryXFrame) {
        currentFrameCount = 0;
        return;
    }

    const int elapsed = ToInt(Clock::Now() - timer);
    // Stores the new second and compares the old one, so the text is written only when the second
    // changes. After 7 seconds it reads 0:53.
    if (std::exchange(bufferTime, elapsed) != elapsed) time_text->SetText(Format("0:{0:00}", kBattleSeconds - elapsed));
    // Once the boss is gone, hp and maxHp keep their last values, which EndBattle still needs.
    if (targetBoss) {
        hp = ToInt(targetBoss->charparam()->CurrentHp());
        maxHp = ToInt(targetBoss->charparam()->maxHp());
        if (hp_gauge.CalGauge(*this, hp, maxHp)) hp_text->SetText(DefineUI::LeftHPSPTextCal(hp));
    }
    if (elapsed >= kBattleSeconds || IsDecided()) EndBattle();
}

bool UI_BossStatusMenu::IsDecided() const {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    // A missing player decides nothing, but a missing boss ends the battle. The boss is tested
    // before it is used, so the order matters.
    return (player && player->charparam()->IsDead()) || !targetBoss || targetBoss->charparam()->IsDead();
}

void UI_BossStatusMenu::EndBattle() {
    time_text->SetText("END");
    // Cleared before the lock screen is asked for, so that no later update ends the same battle
    // again.
    isBossStart = false;
    // The result panel hides the lock screen once it has reported.
    GlobalMenuManager::Instance()->ShowLockMsg(WhileAlive([this] {
        SubMenuManager::Instance()->ShowBossResultMenu(hp, maxHp, UI_BossMenu::totalDmg, resultName_);
        CloseWhenAble();
    }));
}

}  // namespace gf
