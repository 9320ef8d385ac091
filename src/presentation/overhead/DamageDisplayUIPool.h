#pragma once

#include "core/pool/PoolBase.h"

namespace gf {

/// The pool handle of a floating number.
class DamageDisplayUIPool : public PoolBase {
public:
    /// Unlike the base, it also returns a number that is hidden, as most are.
    void Release() override;
};

}  // namespace gf
