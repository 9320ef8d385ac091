// The ways into the menus of the other areas.
#include "features/gacha/UI_DirectGachaMenu.h"
#include "features/home/UI_MainMenu.h"
#include "features/login/UI_LoginBonusMenu.h"
#include "features/settings/UI_ConfigMenu.h"
#include "features/settings/UI_ExtraOptionMenu.h"
#include "features/worldmap/UI_WorldMapMenu.h"
#include "ui/hud/SubMenuManager.h"

#include "core/ExClass.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/canvas/Box.h"
#include "features/boss/UI_BossMenu.h"
#include "features/boss/UI_BossResultMenu.h"
#include "features/boss/UI_BossStatusMenu.h"
#include "features/quest/UI_QuestViewMenu.h"
#include "features/quest/UI_RandomQuestReceiveMenu.h"
#include "features/tower/UI_QuestReceiveMenu.h"
#include "features/tower/UI_TowerMenu.h"
#include "online/chat/UI_FriendEventMenu.h"
#include "online/chat/UI_OnlineChatMenu.h"
#include "online/comments/UI_ChatMenu.h"

namespace gf {
namespace {

// Vertical space left between the boss's panel and the quest tracker below it, in the units of
// their boxes.
constexpr float kPanelGap = 4;

}  // namespace

// Fills the hub's references from its ObjectPart. Each string is a lookup key and must match the
// name that part is registered under. Until this has run the references are empty, which is why
// the methods below that touch a menu's fields test IsReady or IsShown first.
void SubMenuManager::FindOtherMenus() {
    Find(mainmenu, "mainmenu");

    Find(extra_menu, "extra_menu");
    Find(config_menu, "config_menu");

    Find(worldmap_menu, "worldmap_menu");

    Find(login_bonus_menu, "login_bonus_menu");

    Find(gacha_menu, "gacha_menu");

    Find(chat_menu, "chat_menu");

    Find(boss_menu, "boss_menu");
    Find(boss_status_menu, "boss_status_menu");
    Find(boss_result_menu, "boss_result_menu");

    Find(tower_menu, "tower_menu");

    Find(quest_menu, "quest_menu");
    Find(random_quest_menu, "random_quest_menu");
    Find(quest_view, "quest_view");

    Find(online_chat, "online_chat");
    Find(fri_req_menu, "fri_req_menu");
}

// Brings back the panels that the saved settings mark as on. The IsShown tests keep a panel that
// is already up from being opened a second time.
void SubMenuManager::ReopenOtherPanels() {
    if (PlayingDataSaveManager::Instance()->pData.UI_Log_ON && !IsShown(online_chat)) OpenMenu(online_chat);
    if (PlayingDataSaveManager::Instance()->pData.UI_QuestView_ON && !IsShown(quest_view)) OpenMenu(quest_view);
}

// Home.

void SubMenuManager::ShowMainMenu() { OpenMenu(mainmenu); }

void SubMenuManager::ReloadMainMenu() {
    if (IsShown(mainmenu)) mainmenu->Reinit();
}

void SubMenuManager::ReloadMainMenuLang() {
    if (IsShown(mainmenu)) mainmenu->ReinitLang();
}

void SubMenuManager::CloseMainMenu() { CloseMenu(mainmenu); }

void SubMenuManager::ShowExtraOption() { OpenMenu(extra_menu); }

// The callback is handed on to the menu through OpenMenu. If the hub is not ready, OpenMenu does
// nothing and the callback is dropped with it.
void SubMenuManager::ShowConfig(Action callback) { OpenMenu(config_menu, std::move(callback)); }

void SubMenuManager::ShowWorldMap() { OpenMenu(worldmap_menu); }

void SubMenuManager::ShowLoginBonus(float delayOpen) { StartRoutine(OpenLoginBonus(delayOpen)); }

// A delay of zero or less skips the wait altogether. OpenMenu comes after the wait, so whether the
// hub is ready is judged when the delay ends and not when ShowLoginBonus was called.
Routine SubMenuManager::OpenLoginBonus(float delay) {
    if (delay > 0) co_await Seconds(delay);
    OpenMenu(login_bonus_menu);
}

void SubMenuManager::ShowGacha(int index) {
    // OpenMenu has its own test for readiness, but the next line already reaches into the menu, so
    // the test is needed here as well. The other methods that fill in fields before opening do the
    // same.
    if (!IsReady) return;
    // Set before OpenMenu, so that the menu finds the index in place when it opens.
    gacha_menu->overrideInitIndexSwap = index;
    OpenMenu(gacha_menu);
}

void SubMenuManager::UpdateGachaMenuGemText() {
    if (IsShown(gacha_menu)) gacha_menu->UpdateCurrentGem();
    ReloadMainMenu();  // It lies below, and shows the gems too.
}

// Battles and quests.

void SubMenuManager::ShowBoss(Action callback, bool isFromRetry) {
    OpenMenu(boss_menu, std::move(callback));
    if (boss_menu) boss_menu->isFromRetry = isFromRetry;
}

// Places the tracker from the panel's position and height alone, keeping the tracker's own x. With
// the panel at y -10, a height of 60 and the gap of 4, the tracker lands at -10 - 60 - 4 = -74.
// Its old y plays no part, so calling this again for another boss does not push it down further.
void SubMenuManager::ShowBossStatusMenu(Ref<Monster> m) {
    if (!IsReady) return;
    boss_status_menu->targetBoss = m;
    OpenMenu(boss_status_menu);
    // The boss's panel takes the corner where the quest tracker stands, so the tracker steps down below it.
    const Ref<Box> panel = ExClass::Parts(boss_status_menu->object())->Get<Box>("main_box");
    const Ref<Box> tracker = ExClass::Parts(quest_view->object())->Get<Box>("main_box");
    const Vec2 corner = panel->anchoredPosition();
    tracker->SetAnchoredPosition({tracker->anchoredPosition().x, corner.y - panel->sizeDelta().y - kPanelGap});
}

// The figures go in before the menu opens. They stay in its fields afterwards, so a new field on
// that menu has to be set here too, or it would keep the value of the last battle.
void SubMenuManager::ShowBossResultMenu(int64_t hp, int64_t maxHp, int64_t dmg, const std::string& name) {
    if (!IsReady) return;
    boss_result_menu->hp = hp;
    boss_result_menu->maxHp = maxHp;
    boss_result_menu->dmg = dmg;
    boss_result_menu->nameLabel = name;
    OpenMenu(boss_result_menu);
}

void SubMenuManager::ShowTowerStart(std::shared_ptr<MMission> missionData, int level) {
    if (!IsReady) return;
    // The mission is moved into the menu, so missionData is empty from here on.
    tower_menu->data = std::move(missionData);
    tower_menu->level = level;
    OpenMenu(tower_menu);
}

void SubMenuManager::ShowQuest(int missionId) {
    if (!IsReady) return;
    quest_menu->missionId = missionId;
    OpenMenu(quest_menu);
}

void SubMenuManager::ShowRandomQuest() { OpenMenu(random_quest_menu); }

// Goes by what is on the screen, not by the saved UI_QuestView_ON flag, and does not write that
// flag here.
void SubMenuManager::ShowQuestView() { IsShown(quest_view) ? CloseMenu(quest_view) : OpenMenu(quest_view); }

void SubMenuManager::ReloadQuestView() {
    if (IsShown(quest_view)) quest_view->ReloadData();
}

void SubMenuManager::HideQuestView() { CloseMenu(quest_view); }

// Chat.

void SubMenuManager::ShowChat(CHAT_TYPE type, int innerId, const std::string& title) {
    if (!IsReady) return;
    chat_menu->type = type;
    chat_menu->innerId = innerId;
    chat_menu->title = title;
    OpenMenu(chat_menu);
}

// Only opens: a chat that is already shown stays as it is. The flag is saved before OpenMenu, so
// even a call that comes before the hub is ready is remembered, and ReopenOtherPanels can act on
// it later.
void SubMenuManager::ToggelOnLineChat() {
    if (IsShown(online_chat)) return;
    PlayingDataSaveManager::Instance()->pData.UI_Log_ON = true;
    PlayingDataSaveManager::Instance()->Save();
    OpenMenu(online_chat);
}

void SubMenuManager::ReloadOnlineChatUI() {
    if (IsShown(online_chat)) online_chat->ProcessChat();
}

void SubMenuManager::NotePartyMember(const std::string& userKey) {
    if (IsShown(online_chat)) online_chat->NoteMember(userKey);
}

// The message is queued through a static method, so it needs neither a ready hub nor an open chat.
// When the chat is shown, it is told to display at once.
void SubMenuManager::ShowLogMessage(const std::string& msg) {
    UI_OnlineChatMenu::EnqueueSystemMessage(msg);
    if (IsShown(online_chat)) online_chat->ShowCurrentMessage();
}

}  // namespace gf
