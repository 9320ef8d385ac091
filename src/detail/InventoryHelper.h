#pragma once

#include "detail/CommonMenuHelper.h"
#include "engine/object/Object.h"

namespace gf {

class InventoryHelper : public Singleton<InventoryHelper> {
public:
    static Routine InitScroll(Ref<Object> g) { return CommonMenuHelper::InitScroll(g); }
    /// Moves the preferred height of the object's layout element, at once or a little each frame.
    static Routine ChangePreferSize(Ref<Object> g, float toSize, bool IsInstant);
};

}  // namespace gf
