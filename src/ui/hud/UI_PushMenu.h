#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace gf {

class CommonButton;
class Label;
class Layout;

/// The strip that says what waits: unspent status points, gifts, and the minutes left of each running boost.
class UI_PushMenu : public Component {
public:
    void PushLvBtn();
    /// Shows the buttons that are called for, once the player is ready. Not during a daily-boss battle.
    void CheckPush();
    void CheckBuff();

protected:
    void OnCreate() override;

private:
    struct BoostIcon {
        Ref<Object> ob;
        Ref<Label> text;
        /// The minutes that the label shows.
        int buffer = -1;
    };

    Routine CheckButtons();
    /// True when the icon came or went.
    static bool Buff(BoostIcon& icon, bool isEffectOn, int leftSec);
    void StartLayout();
    Routine ReloadLayout();
    void EnableLayouts(bool on);

    Ref<CommonButton> lvupBtn, giftBtn;
    Ref<Layout> top, btm;
    std::vector<BoostIcon> icons_;
    RoutineHandle layout_;
};

}  // namespace gf
