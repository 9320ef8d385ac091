#pragma once

#include <string_view>

#include "engine/object/Object.h"

namespace gf {

/// A half-transparent notice that fades away after a second. Its label is its child "text".
class PopupTimeoutMenuManager : public Component {
public:
    /// Ignored while a notice is showing.
    void InitPopup(std::string_view msgPop);

private:
    void DoActive();
    Routine DoFadeOut();
};

}  // namespace gf
