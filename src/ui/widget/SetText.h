#pragma once

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

/// Puts a text of the master table into the label beside it when it starts. With no id it leaves the label alone.
class SetText : public Component {
public:
    int textId = 0;
    /// Wins over `textId`, unless it is UI_NONE.
    MTEXT_NUM textIdEnum = MTEXT_NUM::UI_NONE;

    FIELDS(textId, textIdEnum)

protected:
    void OnStart() override;
};

}  // namespace gf
