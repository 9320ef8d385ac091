#pragma once

#include <string>

#include "core/Singleton.h"

namespace gf {

/// Texts that are composed once from master texts.
class DefineCommonText : public Singleton<DefineCommonText> {
public:
    std::string noSpText;

    DefineCommonText() { Reload(); }

    /// Call it after a change of language.
    void Reload();
};

}  // namespace gf
