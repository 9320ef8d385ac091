#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gf::content {

/// An element of an SVG file, kept as the text that it was written in.
struct SvgElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::string text;
    int line = 0;
};

/// An SVG file, split just far enough to be put together with others. Throws ValueError.
struct Svg {
    Svg(std::string source, std::string_view text);

    /// Throws a ValueError that names this file and the line.
    [[noreturn]] void Fail(int line, std::string_view problem) const;

    std::string source;  // relative to content/
    SvgElement root;     // its text is the opening tag alone
    std::vector<SvgElement> children;
};

}  // namespace gf::content
