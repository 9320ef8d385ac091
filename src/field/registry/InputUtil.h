#pragma once

#include "core/Singleton.h"
#include "engine/object/Object.h"

namespace gf {

/// The templates of a few small objects. The caller clones them.
class InputUtil : public Singleton<InputUtil> {
public:
    /// A folder and a name, joined by "_".
    MEMBER_ENUM(PARTS, pointer_walkTarget, util_loadingBox, damage_monsterdamageui);

    Ref<Object> GetPrefabs(PARTS p) const;
};

}  // namespace gf
