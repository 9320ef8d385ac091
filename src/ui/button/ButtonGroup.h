#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace gf {

class CommonButton;

/// Makes radio buttons of those below it: the one marked `isClick_buttonGroup` is on, the others off.
class ButtonGroup : public Component {
public:
    /// `ev`, when given, is the one just pressed: the others lose their marks.
    void ReloadButtonGroup(Ref<CommonButton> ev = nullptr) { Redraw(ev, false); }
    /// The same with instant colours.
    void ForceReloadButtonGroup(Ref<CommonButton> ev = nullptr) { Redraw(ev, true); }
    /// Colours a member of the last redraw, and changes no marks.
    void SetActiveAtIndex(int index);
    /// Gives every member its off colour.
    void Reset();

    bool DoNotInitDefaultBtn = false;

    FIELDS(DoNotInitDefaultBtn)

protected:
    void OnStart() override;

private:
    void GetEvt();
    void Redraw(Ref<CommonButton> pressed, bool instantly);

    std::vector<Ref<CommonButton>> evt;
};

}  // namespace gf
