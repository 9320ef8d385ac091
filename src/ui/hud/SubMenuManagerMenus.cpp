// The ways into the menus of the other areas.
#include "ui/hud/SubMenuManager.h"

#include "data/save/PlayingDataSaveManager.h"
#include "online/chat/UI_FriendEventMenu.h"
#include "online/chat/UI_OnlineChatMenu.h"

namespace gf {

void SubMenuManager::FindOtherMenus() {
    // TODO(UI_MainMenu): Find(mainmenu, "mainmenu");

    // TODO(UI_ExtraOptionMenu): Find(extra_menu, "extra_menu");
    // TODO(UI_ConfigMenu): Find(config_menu, "config_menu");

    // TODO(UI_WorldMapMenu): Find(worldmap_menu, "worldmap_menu");

    // TODO(UI_LoginBonusMenu): Find(login_bonus_menu, "login_bonus_menu");

    // TODO(UI_DirectGachaMenu): Find(gacha_menu, "gacha_menu");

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

void SubMenuManager::ShowMainMenu() {
    // TODO(UI_MainMenu): OpenMenu(mainmenu).
}

void SubMenuManager::ReloadMainMenu() {
    // TODO(UI_MainMenu): when IsShown(mainmenu), its Reinit.
}

void SubMenuManager::ReloadMainMenuLang() {
    // TODO(UI_MainMenu): when IsShown(mainmenu), its ReinitLang.
}

void SubMenuManager::CloseMainMenu() {
    // TODO(UI_MainMenu): CloseMenu(mainmenu).
}

void SubMenuManager::ShowExtraOption() {
    // TODO(UI_ExtraOptionMenu): OpenMenu(extra_menu).
}

void SubMenuManager::ShowConfig(Action) {
    // TODO(UI_ConfigMenu): OpenMenu(config_menu, callback).
}

void SubMenuManager::ShowWorldMap() {
    // TODO(UI_WorldMapMenu): OpenMenu(worldmap_menu).
}

void SubMenuManager::ShowLoginBonus(float) {
    // TODO(UI_LoginBonusMenu): a routine on the hub waits delayOpen, when above 0, then OpenMenu(login_bonus_menu).
}

void SubMenuManager::ShowGacha(int) {
    // TODO(UI_DirectGachaMenu): activate gacha_menu, set its overrideInitIndexSwap, and open it.
}

void SubMenuManager::UpdateGachaMenuGemText() {
    // TODO(UI_DirectGachaMenu): when IsShown(gacha_menu), its UpdateCurrentGem.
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
