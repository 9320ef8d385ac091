#pragma once

#include <optional>

#include "core/MonoSingleton.h"

namespace gf {

/// The experience bonus.
class StoreSys : public MonoSingleton<StoreSys> {
public:
    /// Worked out once and kept until Reload, even when the boost in it runs out meanwhile.
    int CurrentExpPercent();
    void Reload() { cExp.reset(); }

private:
    std::optional<int> cExp;
};

}  // namespace gf
