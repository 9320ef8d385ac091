#pragma once

#include <functional>
#include <string>

#include "data/Records.h"
#include "engine/canvas/Label.h"
#include "inventory/icon/AllIcon.h"
#include "ui/button/CommonButton.h"

namespace gf {

/// A mission and its reward, as a row of the quest board or of the tower's list.
class UI_QuestArenaRecieveItemIcon : public Component {
public:
    using Action = std::function<void()>;

    /// A floor of the tower.
    void Setup(const MMission& mission, bool receivable, Action action);
    void SetupRandom(const TUserMission& quest, bool receivable, Action action, Action deleteAction);

    Ref<AllIcon> monsterIcon, rewardIcon;
    Ref<Object> clearBg;
    Ref<Label> questLabelText, questCountText, rewardLabelText, rewardText;
    Ref<Object> receiveIcon;
    Ref<CommonButton> receiveButton;
    /// Deletes a random quest.
    Ref<CommonButton> clearButton;

    FIELDS(monsterIcon, rewardIcon, clearBg, questLabelText, questCountText, rewardLabelText, rewardText, receiveIcon,
           receiveButton, clearButton)

private:
    void ShowGoal(int monsterId, const std::string& goal, bool receivable);
    void ShowReward(const MMission& mission, bool receivable, Action action);
};

}  // namespace gf
