#pragma once

#include "engine/object/Component.h"

namespace gf {

/// On the panel of the scene that stands alone for a start that failed before the launch screen: shows why, as
/// SystemInit::Refusal words it.
class FailureNotice : public Component {
protected:
    void OnStart() override;
};

}  // namespace gf
