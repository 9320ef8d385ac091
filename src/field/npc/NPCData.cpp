/*
 * Looks up a step's line by its enum name when asked, and keeps it until the language changes.
 */
#include "field/npc/NPCData.h"

#include <stdexcept>

#include "core/Define.h"
#include "core/ExClass.h"

namespace gf {

const std::string& NPCData::talkString() {
    if (talkEnumName.empty()) return talkString_ = "";
    // An empty text does not count as kept, so it is looked up again.
    if (currentLang == Define::CURRENT_LANG && !talkString_.empty()) return talkString_;
    const std::optional<MTEXT_NUM> id = ParseEnum<MTEXT_NUM>(talkEnumName);
    if (!id) throw std::runtime_error("There is no text " + talkEnumName);
    currentLang = Define::CURRENT_LANG;
    return talkString_ = ExClass::Text(*id);
}

}  // namespace gf
