/*
 * Draws positions 1 to 8 of a set in turn, each on the part named by its number; a stack of three
 * reads "x3", a count of zero nothing.
 */
#include "ui/hud/hotkey/QuickSlotDropInit.h"

#include "core/ObjectPart.h"
#include "engine/base/Format.h"
#include "ui/hud/hotkey/HotKeySlot.h"

namespace gf {

Routine QuickSlotDropInit::InitIcon(int currentSlot) {
    for (int position = 1; position <= kHotKeys; ++position) {
        const HotKeyLook look = co_await HotKeyLook::Of(currentSlot, position);
        const HotKeySlot skillSlot{object().Get<ObjectPart>()->Get(ToText(position))};
        skillSlot.Draw(look.frame, look.icon, look.count > 0 ? Format("x{0}", look.count) : "");
    }
}

}  // namespace gf
