#pragma once

#include <string>
#include <vector>

#include "engine/base/Files.h"

namespace gf::pilot {

struct ScriptLine {
    std::string text;
    /// "file:line"
    std::string origin;
};

/// A script's commands, with each "include FILE" replaced by that file's. Files are relative to `folder`.
std::vector<ScriptLine> ParseScript(std::string_view text, const std::string& name, const Path& folder);
std::vector<ScriptLine> ReadScript(const Path& file);

}  // namespace gf::pilot
