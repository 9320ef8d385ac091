#pragma once

#include "core/GlobalEnum.h"
#include "engine/base/Fields.h"

namespace gf {

/// An entry of the shortcut bar in row form. The bar itself is kept in the UI save, as TPlayerShortcutLocal.
struct TPlayerShortcut {
    int id = 0, slot = 0, tPlayerId = 0, targetId = 0, type = 0, position = 0;
    FIELDS(id, slot, tPlayerId, targetId, type, position)

    SHORTCUT_TYPE ShortcutType() const { return static_cast<SHORTCUT_TYPE>(type); }
};

}  // namespace gf
