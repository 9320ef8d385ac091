// The hub's own panels and boxes, and the formats of the log.
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "engine/base/Format.h"
#include "features/boss/UI_BossMenu.h"
#include "field/actor/Player.h"
#include "field/movement/MovementController.h"
#include "inventory/drag/DragObject.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/hud/UI_ChoiceMenu.h"
#include "ui/hud/UI_ComboMenu.h"
#include "ui/hud/UI_PushMenu.h"
#include "ui/hud/UI_QuickDetailMenu.h"
#include "ui/hud/UI_StageNameMenu.h"
#include "ui/hud/UI_TalkMenu.h"
#include "ui/hud/hotkey/UI_SkillBarMenu.h"

namespace gf {
namespace {

// Where alerts stand outside a daily-boss battle.
constexpr Vec2 kAlertPoint{0, 190};
/// In a daily-boss battle the boss's panel and the quest tracker take the top, so alerts come below the fighters.
constexpr Vec2 kBattleAlertPoint{0, -110};
constexpr const char* kAlertSeparator = "\n----------------------\n";

/// The text of that id between two others, put together only once.
const std::string& Cached(std::string& cache, std::string_view before, MTEXT_NUM text, std::string_view after = "") {
    // An empty cache means "not built yet". With "<color={0}>{1}</color> " before and a text
    // "got", the cache becomes "<color={0}>{1}</color> got", and later calls return it without a
    // lookup. The result keeps the language it was built in until InitMsg empties it.
    if (cache.empty()) cache.append(before).append(ExClass::Text(text)).append(after);
    return cache;
}

}  // namespace

// Stops the player, then hands the text to the box. A talk that follows another, for example from
// its nextAction, finds the box still open: the text is replaced and Open is not called again.
void SubMenuManager::ShowTalk(const std::string& msg, Action nextAction, const std::string& name) {
    if (!IsReady) return;
    if (const auto player = GameMainController::ReadyPlayer()) player->movementController()->StopPlayer();
    // Has to be read before the box is switched on and given its new message, since it describes
    // the state before this call.
    const bool wasOpen = talkmenu->IsTalking();
    ExClass::On(talkmenu);
    talkmenu->SetMsg(name, msg, std::move(nextAction));
    if (!wasOpen) talkmenu->Open();
}

void SubMenuManager::CloseTalk() {
    if (IsShown(talkmenu)) talkmenu->Dismiss();
}

void SubMenuManager::ShowChoice(const std::vector<std::string>& c1, const std::vector<Action>& c1A) {
    if (!IsReady) return;
    ExClass::On(choiceMenu);
    // The answers are in place before Open, so the layout pass of the menu works on the buttons
    // that are really offered.
    choiceMenu->SetChoice(c1, c1A);
    choiceMenu->Open();
}

void SubMenuManager::CloseChoice() { CloseMenu(choiceMenu); }

void SubMenuManager::ShowStageName() { OpenMenu(stage_name_menu); }

// Adds the damage first, because the combo menu draws the total as it counts the hit. Each hit is
// counted once on either path: a shown menu counts it in ReInitComboUI, and a menu being opened
// calls the same method from its InitFn.
void SubMenuManager::PlusCombo(float damage) {
    if (!IsReady) return;
    UI_ComboMenu::TotalDamage += damage;
    IsShown(comboMenu) ? comboMenu->ReInitComboUI() : OpenMenu(comboMenu);
}

void SubMenuManager::PushLvUpBtn() {
    if (IsShown(push_menu)) push_menu->PushLvBtn();
}

void SubMenuManager::CheckPush() {
    if (IsShown(push_menu)) push_menu->CheckPush();
}

void SubMenuManager::ReloadSkillUI() {
    if (IsShown(skillMenu)) skillMenu->Reload();
}

void SubMenuManager::ReloadSkillUISP() {
    if (IsShown(skillMenu)) skillMenu->ReloadSP();
}

void SubMenuManager::ReloadSkillUIITEMCOUNT() {
    if (IsShown(skillMenu)) skillMenu->ReloadItemCount();
}

void SubMenuManager::ShowQuickDetail(std::shared_ptr<InventoryDataUI> invData) {
    if (!IsReady) return;
    quick_detail_menu->invData = std::move(invData);
    OpenMenu(quick_detail_menu);
}

void SubMenuManager::ShowQuickDetail(const std::string& text) {
    if (!IsReady) return;
    // Clears the closing time that an earlier ShowQuickAlert may have left in the same menu.
    quick_detail_menu->autoCloseTime = 0;
    quick_detail_menu->overrideText = text;
    OpenMenu(quick_detail_menu);
}

void SubMenuManager::ShowQuickAlert(const std::string& text, float autoCloseTime) {
    if (!IsReady) return;
    // A reference to the menu's own text, so the assignment below writes straight into the menu.
    // If "A" is shown when "B" arrives, the text becomes "A", the separator, then "B". Once the
    // menu is gone the next alert starts afresh, although the old text is still stored. The
    // closing time is that of the newest alert.
    std::string& shown = quick_detail_menu->overrideText;
    shown = IsShown(quick_detail_menu) && !shown.empty() ? shown + kAlertSeparator + text : text;
    quick_detail_menu->autoCloseTime = autoCloseTime;
    quick_detail_menu->overridePoint = UI_BossMenu::IsBattlingBoss ? kBattleAlertPoint : kAlertPoint;
    OpenMenu(quick_detail_menu);
}

void SubMenuManager::HideQuickDetail() {
    if (IsShown(quick_detail_menu)) quick_detail_menu->CloseWhenAble();
}

void SubMenuManager::StartDrag(std::shared_ptr<InventoryDataUI> data) {
    // Without data there is nothing to drag, and the drag object is left untouched.
    if (!data) return;
    ExClass::On(dragObj);
    dragObj->SetDragObject(std::move(data));
}

void SubMenuManager::EndtDrag() { ExClass::Off(dragObj); }

std::string SubMenuManager::GetCoinFormat() {
    return Cached(getCoinFormat_, "<color={0}>{1}</color>", MTEXT_NUM::UI_Coin, " <color={2}>{3}</color>");
}

// Holds no translated text, so it needs no cache and can be static, unlike its neighbours.
std::string SubMenuManager::GetExpFormat() {
    return "<color={2}>{3}</color>EXP<color={0}>{1}</color> <size=8>({4})%</size> ";
}

// Nothing is put around the text here, so the translated text itself must carry the placeholders.
std::string SubMenuManager::GetCharFormat() { return Cached(getCharFormat_, "", MTEXT_NUM::UI_LOG_CharRankUpLog); }

std::string SubMenuManager::GetNewCharFormat() {
    return Cached(getNewCharFormat_, "", MTEXT_NUM::UI_LOG_CharGetNewLog);
}

std::string SubMenuManager::GetItemFormat() {
    return Cached(getFormat_, "<color={0}>{1}</color> ", MTEXT_NUM::UI_COMMON_Get);
}

// Uses the same text as GetItemFormat but wraps it differently, so it needs a cache of its own.
std::string SubMenuManager::GetMultipleItemFormat() {
    return Cached(getMultipleFormat_, "<color={0}>{1}</color>x{2} ", MTEXT_NUM::UI_COMMON_Get);
}

// Caches a finished sentence, with the name of SP already filled in, and not a format.
std::string SubMenuManager::GetSPNotEnoughMsg() {
    if (spNotEnough_.empty()) {
        spNotEnough_ =
            Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_notenough), ExClass::Text(MTEXT_NUM::UI_FILTER_COMMON_SP));
    }
    return spNotEnough_;
}

// Emptying the caches is enough: each getter rebuilds its text in the new language when it is next
// called. A new cached text must be added here, or it would stay in the old language.
void SubMenuManager::InitMsg() {
    getCoinFormat_ = getFormat_ = getCharFormat_ = getNewCharFormat_ = getMultipleFormat_ = spNotEnough_ = "";
}

}  // namespace gf
