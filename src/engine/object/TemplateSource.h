#pragma once

#include <string>

#include "engine/base/Value.h"

namespace gf {

/// Reads the resource `path`.yaml and resolves its includes, parameters, theme names and repeats. The result is one
/// object's description, whose "children" is a list of descriptions, each with its "name". Throws ValueError.
Value ExpandTemplate(const std::string& path);
/// Has the next expansion read that file again.
void ForgetSource(const std::string& path);

/// A value of the theme file; null when there is none of that name.
const Value& ThemeValue(std::string_view name);

}  // namespace gf
