#pragma once

#include <optional>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

/// Puts a text of the master table into the label beside it when it starts. With no id it leaves the label alone.
class SetText : public Component {
public:
    /// Rewords those that are shown, after a change of language. The others follow when they are next shown.
    static void FollowLanguage();

    int textId = 0;
    /// Wins over `textId`, unless it is UI_NONE.
    MTEXT_NUM textIdEnum = MTEXT_NUM::UI_NONE;

    FIELDS(textId, textIdEnum)

protected:
    void OnStart() override { Apply(); }
    void OnEnable() override { Reword(); }

private:
    void Apply();
    void Reword();

    std::optional<LANGUAGE> wordedIn_;
};

}  // namespace gf
