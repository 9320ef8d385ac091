#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/object/Object.h"

namespace gf {

/// The positions of a hot-key set count from 1 to this.
inline constexpr int kHotKeys = 8;

/// How a hot key is drawn.
struct HotKeyLook {
    /// An empty position has none.
    SpritePtr icon;
    SpritePtr frame;
    std::string name;
    int rankUps = 0;
    int count = 0;
    bool assigned = false;

    /// What a position holds, as the screens that assign hot keys show it: worn equipment included.
    static RoutineOf<HotKeyLook> Of(int slot, int position);
};

/// None when it cannot be loaded.
RoutineOf<SpritePtr> LoadSkillIcon(int activeSkillId);

/// A square of the bar or of the quick-slot row: a frame with the children "img" and "text".
struct HotKeySlot {
    /// What is missing or empty is hidden.
    void Draw(SpritePtr frame, SpritePtr icon, const std::string& text) const;
    void SetText(const std::string& text) const;

    Ref<Object> object;
};

}  // namespace gf
