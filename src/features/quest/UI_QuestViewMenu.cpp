/*
 * Draws one row per current random quest and keeps the open state of the panel in the save. An
 * opening goes through FillUpQuests and SetData, a refresh through CurrentQuests and
 * QuestViewItem::ReloadData. Both meet in ShowRows, which takes the drawing method as a member
 * pointer.
 */
#include "features/quest/UI_QuestViewMenu.h"

#include "data/save/PlayingDataSaveManager.h"
#include "features/quest/QuestViewItem.h"
#include "features/quest/RandomQuestManager.h"
#include "features/quest/UI_RandomQuestReceiveMenu.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

void RememberOpen(bool open) {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    saves->pData.UI_QuestView_ON = open;
    saves->Save();
}

}  // namespace

void UI_QuestViewMenu::Reload() {
    if (const auto hud = SubMenuManager::Instance()) hud->ReloadQuestView();
}

void UI_QuestViewMenu::InitParts() {
    OnClick("openquestwin", UI_RandomQuestReceiveMenu::Show);
    OnClick("hide", [] { SubMenuManager::Instance()->HideQuestView(); });
}

Routine UI_QuestViewMenu::InitFn() {
    RememberOpen(true);
    ShowRows(RandomQuestManager::FillUpQuests(), &QuestViewItem::SetData);
    co_await NextFrame();
}

void UI_QuestViewMenu::ReloadData() { ShowRows(RandomQuestManager::CurrentQuests(), &QuestViewItem::ReloadData); }

void UI_QuestViewMenu::ShowRows(const Rows<TUserMission>& quests, void (QuestViewItem::*draw)(const TUserMission&)) {
    // Runs over every row, not just the quests, so rows left from a longer list are switched off.
    // Part names count from 1: with two quests, indexes 0 and 1 draw "q1" and "q2" and the later
    // rows are hidden.
    for (size_t index = 0; index < RandomQuestManager::kMostQuests; ++index) {
        QuestViewItem& row = *Part<QuestViewItem>("q" + std::to_string(index + 1));
        row.object().SetActive(index < quests.size());
        if (index < quests.size()) (row.*draw)(*quests[index]);
    }
}

void UI_QuestViewMenu::Close(std::function<void()> callback, float delay) {
    RememberOpen(false);
    UI_ManagerCore::Close(std::move(callback), delay);
}

}  // namespace gf
