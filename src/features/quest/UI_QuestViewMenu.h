#pragma once

#include "data/Records.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class QuestViewItem;

/// The panel over the field that follows the random quests. The save remembers whether it is open.
class UI_QuestViewMenu : public UI_ManagerCore {
public:
    /// Refreshes the tracker, if one is shown.
    static void Reload();
    /// Deals nothing.
    void ReloadData();

    void Close(std::function<void()> callback = {}, float delay = 0) override;

protected:
    void InitParts() override;
    Routine InitFn() override;

private:
    void ShowRows(const Rows<TUserMission>& quests, void (QuestViewItem::*draw)(const TUserMission&));
};

}  // namespace gf
