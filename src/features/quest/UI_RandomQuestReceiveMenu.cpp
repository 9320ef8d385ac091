/*
 * Fills the icons from RandomQuestManager, one per frame, and redraws the key count every second
 * while the board is open. InitFn starts that ticker and EndFn stops it through the same handle.
 * ResetIconIE finishes by refreshing the tracker panel and lifting the lock message. AskToDelete
 * spends a key, deletes the mission and calls ResetIcon.
 */
#include "features/quest/UI_RandomQuestReceiveMenu.h"

#include "core/ExClass.h"
#include "data/master/MMission.h"
#include "data/player/TUserMission.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "features/quest/RandomQuestManager.h"
#include "features/quest/UI_QuestArenaRecieveItemIcon.h"
#include "features/quest/UI_QuestViewMenu.h"
#include "online/InternetStatus.h"
#include "rules/boost/AdsManager.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {

UI_RandomQuestReceiveMenu::UI_RandomQuestReceiveMenu() : MissionListMenu(RandomQuestManager::kMostQuests) {}

void UI_RandomQuestReceiveMenu::Show() { SubMenuManager::Instance()->ShowRandomQuest(); }

Routine UI_RandomQuestReceiveMenu::InitFn() {
    // Stopping whatever the handle still holds keeps a second opening from leaving two loops
    // running.
    c.Stop();
    c = StartRoutine(PusdoUpdate());
    ResetIcon();
    co_await NextFrame();
}

Routine UI_RandomQuestReceiveMenu::EndFn() {
    c.Stop();
    co_await NextFrame();
}

Routine UI_RandomQuestReceiveMenu::PusdoUpdate() {
    while (true) {
        ShowKeys();
        co_await RealSeconds(1);
    }
}

void UI_RandomQuestReceiveMenu::ShowKeys() {
    Part<Label>("current_key_count")
        ->SetText(ExClass::Text(MTEXT_NUM::UI_MENU_QuestCandy) + " : " + ToText(life.currentLife()));
    Part<Label>("next_key")->SetText("avalible in : " + life.nextLifeInText());
}

Routine UI_RandomQuestReceiveMenu::ResetIconIE() {
    const Rows<TUserMission> quests = RandomQuestManager::FillUpQuests();
    for (size_t index = quests.size(); index < icon.size(); ++index) ExClass::Off(icon[index]);
    for (size_t index = 0; index < quests.size(); ++index) {
        ExClass::On(icon[index]);
        co_await NextFrame();
        const TUserMission& quest = *quests[index];
        // Both callbacks hold the mission by shared pointer rather than the quest row, because
        // they run on a later tap, when `quests` may be gone with this routine.
        const auto pay = [mission = quest.MMission()] { RandomQuestManager::ReceieveRandomQuestItem(*mission); };
        icon[index]->SetupRandom(quest, quest.IsClear(), quest.IsClear() ? Claim(pay) : nullptr,
                                 [this, mission = quest.MMission()] { AskToDelete(mission); });
    }
    UI_QuestViewMenu::Reload();
    GlobalMenuManager::Instance()->HideLockMsg();
}

void UI_RandomQuestReceiveMenu::AskToDelete(std::shared_ptr<MMission> mission) {
    if (!InternetStatus::Instance()->IsUseInternetTime()) return GlobalMenuManager::Instance()->ReportNoNetwork();

    const auto ask = [this](const std::string& question, const auto& yes) {
        GlobalMenuManager::Instance()->ShowAlert(question, "", nullptr, WhileAlive(yes), [] {});
    };
    if (life.currentLife() > 0) {
        return ask(Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_QuestDeleteAlert), mission->Title()), [this, mission] {
            // The count above was read before the alert was answered, so the key is taken only
            // here, and nothing is deleted if UseLife fails.
            if (!life.UseLife()) return;
            mission->DeleteMission();
            ShowKeys();
            ResetIcon();
        });
    }
    // Reached with no key left. The advert only refills the keys; the mission stays until the
    // player asks again.
    ask(Format(ExClass::Text(MTEXT_NUM::UI_MENU_SHOP_AlertAdsConfirm), ExClass::Text(MTEXT_NUM::UI_MENU_QuestCandy),
               "x" + ToText(QuestLife::maxLife)),
        [this] { AdsManager::Instance()->ShowAds(WhileAlive([this] { life.FullRecover(); })); });
}

}  // namespace gf
