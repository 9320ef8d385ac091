#pragma once

#include <vector>

#include "core/GlobalEnum.h"
#include "core/Singleton.h"
#include "engine/object/Object.h"

namespace gf {

/// The templates of what lies on the field: dropped items, and the boxes and traps that walking leaves.
class InputMap : public Singleton<InputMap> {
public:
    static std::vector<PoolEnum> WalkDropKinds();

    Ref<Object> item() const;
    Ref<Object> WalkDrop(PoolEnum kind) const;
};

}  // namespace gf
