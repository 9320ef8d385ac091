/*
 * Lists the steps of a mission chain from the player's receive progress onward, at most kRows of
 * them, under a title with the time left in the week. ResetIconIE looks up both the chain and the
 * player's record by missionId, so that must be set before opening. Rows appear one per frame, and
 * the lock message is lifted after the last.
 */
#include "features/tower/UI_QuestReceiveMenu.h"

#include "core/ExClass.h"
#include "data/master/MMission.h"
#include "data/player/DbHelperPlayer2.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "features/quest/RandomQuestManager.h"
#include "features/quest/UI_QuestArenaRecieveItemIcon.h"
#include "online/InternetStatus.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr int kRows = 10;
constexpr int kSaturday = 6;
constexpr int kDaysPerWeek = 7;

}  // namespace

UI_QuestReceiveMenu::UI_QuestReceiveMenu() : MissionListMenu(kRows) {}

std::string UI_QuestReceiveMenu::endAt() {
    if (!InternetStatus::Instance()->IsUseInternetTime()) return "";
    const DateTime now = InternetStatus::Instance()->internetTime();
    // Counts to the start of Saturday: on Wednesday (3) at 18:00 that is 2 days and 6 hours. On
    // Saturday itself the result is zero or negative, and the table below gives 7 days instead.
    const TimeSpan left = now.Date().AddDays(kSaturday - now.DayOfWeek()) - now;
    const std::pair<int, MTEXT_NUM> units[] = {
        {left.ticks <= 0 ? kDaysPerWeek : left.Days(), MTEXT_NUM::UI_COMMON_Days},
        {left.Hours(), MTEXT_NUM::UI_COMMON_Hours},
        {left.Minutes(), MTEXT_NUM::UI_COMMON_Mins},
    };
    // Only the largest unit that reaches 1 is shown, so 2 days and 6 hours reads as 2 days. Under
    // a minute the text is empty.
    for (const auto& [count, unit] : units) {
        if (count >= 1) return ToText(count) + ExClass::Text(unit);
    }
    return "";
}

Routine UI_QuestReceiveMenu::InitFn() {
    ResetIcon();
    co_await NextFrame();
}

Routine UI_QuestReceiveMenu::ResetIconIE() {
    const Rows<MMission> chain = MMission::GetList(missionId);
    Part<Label>("title_text")
        ->SetText((chain.empty() ? "" : chain.front()->Title()) + "\n\t\t\t" +
                  Format(ExClass::Text(MTEXT_NUM::UI_BOSS_timeleft), endAt()));
    for (const auto& row : icon) ExClass::Off(row);

    const auto climb = chain.empty() ? nullptr : DbHelperPlayer2::Instance()->GetTowerTUserMission(missionId);
    // With a progress of 3 in a chain of 8, five rows show steps 3 to 7. An empty chain leaves
    // `climb` null and every row off.
    for (int index = 0; climb && index < maxIcon && climb->receiveItemProgress + index < std::ssize(chain); ++index) {
        ExClass::On(icon[index]);
        co_await NextFrame();
        const std::shared_ptr<MMission> step = chain[climb->receiveItemProgress + index];
        const bool receivable = index == 0 && climb->isReceiveRewardAble();
        const auto pay = [step] { RandomQuestManager::ReceieveItem(*step); };
        icon[index]->Setup(*step, receivable, receivable ? Claim(pay) : nullptr);
    }
    GlobalMenuManager::Instance()->HideLockMsg();
}

}  // namespace gf
