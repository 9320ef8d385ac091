#pragma once

#include "core/GlobalEnum.h"

namespace gf {

/// What one kind of list can be filtered and sorted by. A choice's value is the text id of its label.
struct ListChoices {
    static constexpr int kAll = static_cast<int>(MTEXT_NUM::UI_FILTER_COMMON_Selectall);

    /// None for a kind that is neither filtered nor sorted.
    static const ListChoices* Of(INVENTORY_TYPE kind);

    INVENTORY_TYPE kind;
    const EnumTable& filters;
    const EnumTable& sorts;
    /// Descending, once the player has applied the sort panel with nothing chosen.
    MTEXT_NUM defaultSort;
};

}  // namespace gf
