#pragma once

#include "core/MonoSingleton.h"

namespace gf {

/// On the launch object, which lives for the whole process and carries every persistent manager.
class SystemInit : public MonoSingleton<SystemInit> {
public:
    static inline bool IsReady = false;
};

}  // namespace gf
