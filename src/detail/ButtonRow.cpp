/*
 * Refits the grid's cell width whenever the component is enabled or its children change.
 */
#include "detail/ButtonRow.h"

#include <algorithm>

#include "engine/canvas/layout/GridLayout.h"

namespace gf {

void ButtonRow::Share() {
    const Ref<GridLayout> grid = object().Get<GridLayout>();
    if (!grid) return;
    // At least 1, since the next line divides by it.
    grid->columns = std::clamp(object().ChildCount(), 1, mostInLine);
    // With width 320, spacing 10 and 3 buttons: 330 / 3 - 10 = 100, cut to a widestButton of 80.
    grid->cell.x = std::min(widestButton, (width + grid->spacing.x) / grid->columns - grid->spacing.x);
}

}  // namespace gf
