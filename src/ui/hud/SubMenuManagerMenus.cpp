// The ways into the menus of the other areas.
#include "features/gacha/UI_DirectGachaMenu.h"
#include "features/home/UI_MainMenu.h"
#include "features/login/UI_LoginBonusMenu.h"
#include "features/settings/UI_ConfigMenu.h"
#include "features/settings/UI_ExtraOptionMenu.h"
#include "features/worldmap/UI_WorldMapMenu.h"
#include "ui/hud/SubMenuManager.h"

#include "data/save/PlayingDataSaveManager.h"
#include "online/chat/UI_FriendEventMenu.h"
#include "online/chat/UI_OnlineChatMenu.h"

namespace gf {

void SubMenuManager::FindOtherMenus() {
    Find(mainmenu, "mainmenu");

    Find(extra_menu, "extra_menu");
    Find(config_menu, "config_menu");

    Find(worldmap_menu, "worldmap_menu");

    Find(login_bonus_menu, "login_bonus_menu");

    Find(gacha_menu, "gacha_menu");

    // TODO(UI_ChatMenu): Find(chat_menu, "chat_menu");

    // TODO(UI_BossMenu): Find(boss_menu, "boss_menu");
    // TODO(UI_BossStatusMenu): Find(boss_status_menu, "boss_status_menu");
    // TODO(UI_BossResultMenu): Find(boss_result_menu, "boss_result_menu");

    // TODO(UI_TowerMenu): Find(tower_menu, "tower_menu");

    // TODO(UI_QuestReceiveMenu): Find(quest_menu, "quest_menu");
    // TODO(UI_RandomQuestReceiveMenu): Find(random_quest_menu, "random_quest_menu");
    // TODO(UI_QuestViewMenu): Find(quest_view, "quest_view");

    Find(online_chat, "online_chat");
    Find(fri_req_menu, "fri_req_menu");
}

void SubMenuManager::ReopenOtherPanels() {
    if (PlayingDataSaveManager::Instance()->pData.UI_Log_ON && !IsShown(online_chat)) OpenMenu(online_chat);

    // TODO(UI_QuestViewMenu): with UI_QuestView_ON saved and quest_view not shown, OpenMenu(quest_view).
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

void SubMenuManager::ShowConfig(Action callback) { OpenMenu(config_menu, std::move(callback)); }

void SubMenuManager::ShowWorldMap() { OpenMenu(worldmap_menu); }

void SubMenuManager::ShowLoginBonus(float delayOpen) { StartRoutine(OpenLoginBonus(delayOpen)); }

Routine SubMenuManager::OpenLoginBonus(float delay) {
    if (delay > 0) co_await Seconds(delay);
    OpenMenu(login_bonus_menu);
}

void SubMenuManager::ShowGacha(int index) {
    if (!IsReady) return;
    gacha_menu->overrideInitIndexSwap = index;
    OpenMenu(gacha_menu);
}

void SubMenuManager::UpdateGachaMenuGemText() {
    if (IsShown(gacha_menu)) gacha_menu->UpdateCurrentGem();
    ReloadMainMenu();  // It lies below, and shows the gems too.
}

// Battles and quests.

void SubMenuManager::ShowBoss(Action, bool) {
    // TODO(UI_BossMenu): OpenMenu(boss_menu, callback), and then set its isFromRetry.
}

void SubMenuManager::ShowBossStatusMenu(Ref<Monster>) {
    // TODO(UI_BossStatusMenu): activate boss_status_menu, set its targetBoss, and open it.
}

void SubMenuManager::ShowBossResultMenu(int64_t, int64_t, int64_t, const std::string&) {
    // TODO(UI_BossResultMenu): activate boss_result_menu, set its hp, maxHp, dmg and nameLabel, and open it.
}

void SubMenuManager::ShowTowerStart(std::shared_ptr<MMission>, int) {
    // TODO(UI_TowerMenu): activate tower_menu, set its data and level, and open it.
}

void SubMenuManager::ShowQuest(int) {
    // TODO(UI_QuestReceiveMenu): activate quest_menu, set its missionId, and open it.
}

void SubMenuManager::ShowRandomQuest() {
    // TODO(UI_RandomQuestReceiveMenu): OpenMenu(random_quest_menu).
}

void SubMenuManager::ShowQuestView() {
    // TODO(UI_QuestViewMenu): CloseMenu(quest_view) when it is shown, else OpenMenu.
}

void SubMenuManager::ReloadQuestView() {
    // TODO(UI_QuestViewMenu): when IsShown(quest_view), its ReloadData.
}

void SubMenuManager::HideQuestView() {
    // TODO(UI_QuestViewMenu): CloseMenu(quest_view).
}

// Chat.

void SubMenuManager::ShowChat(CHAT_TYPE, int, const std::string&) {
    // TODO(UI_ChatMenu): activate chat_menu, set its type, innerId and title, and open it.
}

void SubMenuManager::ToggelOnLineChat() {
    if (IsShown(online_chat)) return;
    PlayingDataSaveManager::Instance()->pData.UI_Log_ON = true;
    PlayingDataSaveManager::Instance()->Save();
    OpenMenu(online_chat);
}

void SubMenuManager::ReloadOnlineChatUI() {
    if (IsShown(online_chat)) online_chat->ProcessChat();
}

void SubMenuManager::ShowLogMessage(const std::string& msg) {
    UI_OnlineChatMenu::EnqueueSystemMessage(msg);
    if (IsShown(online_chat)) online_chat->ShowCurrentMessage();
}

}  // namespace gf
