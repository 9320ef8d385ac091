/*
 * Splits an SVG text into its root tag and the root's direct children by walking from tag to tag
 * and counting depth. Anything deeper stays unparsed inside its child's text. Closing tags only
 * lower the depth, and their names are not compared.
 */
#include "content/art/Svg.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/base/Value.h"

namespace gf::content {
namespace {

SvgElement ReadOpeningTag(std::string_view tag, int line) {
    size_t at = tag.find_first_of(" \t\r\n/>");
    SvgElement element{.tag = std::string(tag.substr(1, at - 1)), .text = std::string(tag), .line = line};
    // Each round reads one quoted value, and the name is what stands between the previous value
    // and the '='. The closing quote must be of the same kind, so the other kind may appear
    // inside.
    for (size_t open; (open = tag.find_first_of("\"'", at)) != tag.npos;) {
        const size_t close = tag.find(tag[open], open + 1);
        if (close == tag.npos) break;
        const std::string name(Trim(tag.substr(at, tag.find('=', at) - at)));
        element.attributes[name] = tag.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    return element;
}

}  // namespace

Svg::Svg(std::string sourceName, std::string_view text) : source(std::move(sourceName)) {
    int line = 1, depth = 0;
    size_t counted = 0, childStart = 0;
    for (size_t start = text.find('<'), end; start != text.npos; start = text.find('<', end)) {
        // Counts only the newlines since the last tag, so the text is gone through once.
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + start, '\n'));
        counted = start;
        const std::string_view closer = text.substr(start).starts_with("<!--") ? "-->" : ">";
        end = text.find(closer, start);
        if (end == text.npos) Fail(line, "a tag is not closed");
        end += closer.size();

        const std::string_view tag = text.substr(start, end - start);
        if (tag[1] == '!' || tag[1] == '?') continue;
        if (tag[1] == '/') {
            --depth;
        } else {
            if (depth == 0) root = ReadOpeningTag(tag, line);
            if (depth == 1) {
                children.push_back(ReadOpeningTag(tag, line));
                childStart = start;
            }
            if (!tag.ends_with("/>")) ++depth;
        }
        // Back at depth 1 a child has just ended, either by its closing tag or by "/>", and its
        // text grows from the opening tag to the whole element. The root's own opening tag also
        // leaves the depth at 1, but has no child yet.
        if (depth == 1 && !children.empty()) children.back().text = text.substr(childStart, end - childStart);
    }
    if (root.tag != "svg") Fail(1, "the root element must be <svg>");
    if (depth != 0) Fail(children.empty() ? 1 : children.back().line, "opening and closing tags do not pair up");
}

void Svg::Fail(int line, std::string_view problem) const {
    throw ValueError(fmt::format("content/{}:{}: {}", source, line, problem));
}

}  // namespace gf::content
