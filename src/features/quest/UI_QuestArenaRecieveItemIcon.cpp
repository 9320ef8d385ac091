/*
 * Fills one mission row for either the tower's list or the quest board. Each setup method works
 * out its own title and goal, then shares ShowGoal() and ShowReward(), where the receivable flag
 * switches the row between goal and claim.
 */
#include "features/quest/UI_QuestArenaRecieveItemIcon.h"

#include "core/ExClass.h"
#include "data/master/MMission.h"
#include "data/master/MSpawn.h"
#include "data/player/TUserMission.h"
#include "engine/base/Format.h"

namespace gf {

void UI_QuestArenaRecieveItemIcon::Setup(const MMission& mission, bool receivable, Action action) {
    // Tower missions cannot be deleted, so the button is turned off.
    ExClass::Off(clearButton);
    questLabelText->SetText(Format("lv.{0} {1}", mission.condition5, mission.Title()));
    // Here condition1 is the key of a spawn record, which must exist because it is used unchecked
    // below.
    const std::shared_ptr<MSpawn> wave = MSpawn::Get(mission.condition1);
    const std::string goal =
        Format(ExClass::Text(MTEXT_NUM::UI_MENU_arenaquestitemdetail), wave->mon109Name(), wave->countMonster());
    ShowGoal(wave->leaderId(), goal, receivable);
    ShowReward(mission, receivable, std::move(action));
}

void UI_QuestArenaRecieveItemIcon::SetupRandom(const TUserMission& quest, bool receivable, Action action,
                                               Action deleteAction) {
    const std::shared_ptr<MMission> mission = quest.MMission();
    // Deleting is offered only until the quest is cleared, so a finished one cannot be thrown away
    // here in place of its reward.
    clearButton->object().SetActive(!quest.IsClear());
    clearButton->pointerUpAction = std::move(deleteAction);
    questLabelText->SetText(mission->Title());
    ShowGoal(mission->condition3, mission->targetString() + " " + quest.ProgressString(), receivable);
    ShowReward(*mission, receivable, std::move(action));
}

void UI_QuestArenaRecieveItemIcon::ShowGoal(int monsterId, const std::string& goal, bool receivable) {
    // Id 0 means there is no monster to picture. Once the reward can be claimed, the picture goes
    // too and the goal reads "Clear".
    const bool showsMonster = monsterId != 0 && !receivable;
    monsterIcon->object().SetActive(showsMonster);
    if (showsMonster) monsterIcon->ShowMonster(monsterId, 0, /*showFrame=*/false);
    questCountText->SetText(receivable ? "Clear" : goal);
}

void UI_QuestArenaRecieveItemIcon::ShowReward(const MMission& mission, bool receivable, Action action) {
    receiveIcon->SetActive(receivable);
    clearBg->SetActive(receivable);
    receiveButton->pointerUpAction = std::move(action);
    // The action is set in either case; disabling the button is what holds back a claim that is
    // not yet due.
    receiveButton->SetEnabled(receivable);
    rewardIcon->Show(mission.RewardDataUI());
    rewardLabelText->SetText(ExClass::Text(MTEXT_NUM::UI_MENU_Reward));
    rewardText->SetText(mission.RewardText());
}

}  // namespace gf
