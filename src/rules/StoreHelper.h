#pragma once

#include "core/Singleton.h"

namespace gf {

/// The player's gems.
class StoreHelper : public Singleton<StoreHelper> {
public:
    bool GiveFreeGem(int quantity);
    /// Free gems go first. False, with nothing spent, when there are too few or the write failed.
    bool UseGem(int quantity);
    int GetCurrentGem();
};

}  // namespace gf
