/*
 * Counts hits into static totals, shows them with the experience bonus, and drains a gauge over
 * ten seconds. Each hit refills the gauge through a throttled task. When it runs empty the menu
 * closes and the totals go back to their starting values.
 */
#include "ui/hud/UI_ComboMenu.h"

#include <algorithm>

#include "core/DefineUI.h"
#include "core/loop/TaskRunner.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr float timerMax = 10;
constexpr float kRefillSeconds = 0.2f;
constexpr int kPlainExp = 100, kMostBonus = 100;

}  // namespace

void UI_ComboMenu::InitParts() {
    comboCount = Part<Label>("count_text");
    exp = Part<Label>("exp_text");
    totalDmg = Part<Label>("dmg_text");
    countGauge = Part<Image>("gauge");
}

Routine UI_ComboMenu::InitFn() {
    countGauge->fill = 1;
    ReInitComboUI();
    co_await NextFrame();
}

void UI_ComboMenu::ReInitComboUI() {
    if (!object().IsActive()) return;
    ++TotalHitCount;
    // Thirty hits give 130; from the hundredth hit on it stays at 200.
    expPlus = kPlainExp + std::min(TotalHitCount, kMostBonus);
    comboCount->SetText(Format("{0}Hit", TotalHitCount));
    totalDmg->SetText(DefineUI::DamageTextCal(TotalDamage) + " Dmg");
    exp->SetText(Format("EXP{0} %", expPlus - kPlainExp));
    // Throttled, so that a burst of hits does not restart the gauge for every one.
    TaskRunner::Instance()->ThrottleLastTask(WhileAlive([this] { Refill(); }), kRefillSeconds, ThrottleTask::combo);
}

void UI_ComboMenu::Refill() {
    if (!object().IsActive()) return;
    // Without this, the old routine would go on draining the gauge and close the menu too early.
    lco.Stop();
    lco = StartRoutine(ComboProcess());
}

Routine UI_ComboMenu::ComboProcess() {
    for (float t = 0; t < 1;) {
        t += Clock::Delta() / timerMax;
        countGauge->fill = std::max(1 - t, 0.f);
        co_await NextFrame();
    }
    Close([] {
        TotalDamage = 0;
        expPlus = kPlainExp;
        TotalHitCount = 0;
    });
}

}  // namespace gf
