#pragma once

#include "core/pool/PoolBase.h"

namespace gf {

/// The pool component of the list menu, which lies in the pool without a tab.
class ItemBaseMenuPool : public PoolBase {
public:
    void DestroyOrPool() override;
};

}  // namespace gf
