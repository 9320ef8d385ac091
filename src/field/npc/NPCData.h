#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "engine/base/Fields.h"

namespace gf {

struct TFriedDataLocal;

/// One step of what an NPC says and does. Every copy of a template shares its steps.
struct NPCData {
    /// The line in the current language. Throws when `talkEnumName` names no text.
    const std::string& talkString();

    /// A member of MTEXT_NUM, or empty.
    std::string talkEnumName;
    NPC_ACTION action = NPC_ACTION::NONE;
    /// A shop, a map or a mission, as the action needs.
    int actionValue = 0;
    std::vector<std::shared_ptr<NPCData>> choice;
    std::shared_ptr<NPCData> nextAction;
    /// Follows when the action cannot be done.
    std::shared_ptr<NPCData> errAction;
    std::shared_ptr<TFriedDataLocal> friendData;
    FIELDS(talkEnumName, action, actionValue, choice, nextAction, errAction)

private:
    std::string talkString_;
    std::optional<LANGUAGE> currentLang;
};

}  // namespace gf
