#pragma once

#include <string>
#include <vector>

#include "content/Build.h"

namespace gf::content {

/// One name for one thing, in each language, and the other names that it must not go by.
struct Term {
    std::string eng, jpn;
    std::vector<std::string> variants;
};

/// The glossary's terms; its unsound rows become errors.
std::vector<Term> ReadGlossary(Build& build);

/// Whether `text` says `words`: English as whole words in any case, Japanese anywhere.
bool Says(std::string_view text, std::string_view words);

/// No text that a player reads names a glossary term by one of its variants.
void CheckTerms(Build& build);

}  // namespace gf::content
