#pragma once

#include "core/GlobalEnum.h"
#include "engine/base/Fields.h"

namespace gf {

/// One position of the hot-key bar.
struct TPlayerShortcutLocal {
    int id = 0;
    /// The hot-key set: 1 or 2.
    int slot = 0;
    int tPlayerId = 0;
    /// The owned item, card or equipment row; 0 for an empty position.
    int targetId = 0;
    SHORTCUT_TYPE type = SHORTCUT_TYPE::ITEM;
    /// From 1 to 8.
    int position = 0;
    FIELDS(id, slot, tPlayerId, targetId, type, position)

    SHORTCUT_TYPE ShortcutType() const { return type; }
};

}  // namespace gf
