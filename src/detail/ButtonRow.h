#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Beside a grid layout: its cells share the row's width among however many buttons it holds.
class ButtonRow : public Component {
public:
    float width = 0;
    float widestButton = 80;
    /// Further buttons go on a second line.
    int mostInLine = 6;

    FIELDS(width, widestButton, mostInLine)

protected:
    void OnEnable() override { Share(); }
    void OnChildrenChanged() override { Share(); }

private:
    void Share();
};

}  // namespace gf
