#pragma once

#include "core/pool/PoolBase.h"

namespace gf {

/// The pool component of a cell with the part "allicon": a reused cell never shows its previous record.
class SelectItemPool : public PoolBase {
public:
    void DestroyOrPool() override;
};

}  // namespace gf
