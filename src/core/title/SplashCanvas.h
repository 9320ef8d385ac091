#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Shows the splash artwork in the language of the last run.
class SplashCanvas : public Component {
public:
    Ref<Object> eng, jap;
    FIELDS(eng, jap)

protected:
    void OnStart() override;
};

}  // namespace gf
