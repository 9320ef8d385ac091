/*
 * Picks a wording by the current language and restores the line breaks of stored texts.
 */
#include "data/master/Localized.h"

#include "core/Define.h"
#include "engine/base/Strings.h"

namespace gf {

// The chosen view is copied into a new string, so the result outlives the arguments.
std::string Localized(std::string_view japanese, std::string_view english, std::string_view otherwise) {
    switch (Define::CURRENT_LANG) {
        case LANGUAGE::JPN: return std::string(japanese);
        case LANGUAGE::ENG: return std::string(english);
    }
    return std::string(otherwise);
}

std::string WithLineBreaks(std::string_view stored) { return ReplaceAll(stored, "\\n", "\n"); }

}  // namespace gf
