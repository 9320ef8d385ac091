#pragma once

#include "data/Records.h"
#include "features/quest/MissionListMenu.h"
#include "features/quest/QuestLife.h"

namespace gf {

/// The board of the random quests, where one is claimed or, for a key, replaced.
class UI_RandomQuestReceiveMenu : public MissionListMenu {
public:
    UI_RandomQuestReceiveMenu();

    static void Show();

protected:
    Routine InitFn() override;
    Routine EndFn() override;
    Routine ResetIconIE() override;

private:
    Routine PusdoUpdate();
    void ShowKeys();
    void AskToDelete(std::shared_ptr<MMission> mission);

    QuestLife life;
    RoutineHandle c;
};

}  // namespace gf
