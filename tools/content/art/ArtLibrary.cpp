/*
 * Collects shared SVG definitions and styles, then composes each picture into an SVG text that
 * stands alone. The library is filled first, and composing only reads it. Composing works on text:
 * variables are filled in, references are looked for in the filled text, the definitions they name
 * are brought in recursively, and colour tones are mixed at the very end.
 */
#include "content/art/ArtLibrary.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <set>

#include "content/Build.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

using Values = std::map<std::string, std::string>;

constexpr size_t kColorLength = 7;

/// "#rrggbb.dark" is that colour mixed with a warm shadow, so that one colour gives a shape its shade and highlight.
struct Tone {
    std::string_view suffix;
    // The colour to mix in, as 0xrrggbb, and its share of the result.
    unsigned toward, percent;
};
constexpr Tone kTones[] = {{".dark", 0x6b2440, 24}, {".light", 0xfffdf2, 50}};

// Works channel by channel and rounds down. "#ffffff.dark" has red (255 * 76 + 107 * 24) / 100 =
// 219, and becomes "#dbcad1".
std::string MixTones(std::string text) {
    for (const Tone& tone : kTones) {
        // Starting at 7 keeps `start` from falling below zero when a suffix stands near the
        // beginning of the text.
        for (size_t at = kColorLength; (at = text.find(tone.suffix, at)) != text.npos; ++at) {
            const size_t start = at - kColorLength;
            unsigned color = 0, mixed = 0;
            // A suffix without six hex digits and a '#' before it stays as it is, such as a
            // ".dark" class in a style.
            if (text[start] != '#' || std::from_chars(&text[start + 1], &text[at], color, 16).ptr != &text[at])
                continue;
            for (const int shift : {0, 8, 16}) {
                const unsigned from = color >> shift & 0xff, to = tone.toward >> shift & 0xff;
                mixed |= (from * (100 - tone.percent) + to * tone.percent) / 100 << shift;
            }
            text.replace(start, kColorLength + tone.suffix.size(), fmt::format("#{:06x}", mixed));
        }
    }
    return text;
}

/// Puts in the value of each "$name", and notes in `unknown` a name that has none.
std::string FillIn(std::string_view text, const Values& values, std::string& unknown) {
    std::string filled;
    for (size_t mark; (mark = text.find('$')) != text.npos;) {
        // A name ends at the first character that is not a letter or digit, so "$coat.dark" asks
        // for "coat" and keeps ".dark" behind the value.
        size_t end = mark + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string name(text.substr(mark + 1, end - mark - 1));
        // Finished text moves to `filled` and is not scanned again, so a '$' inside a value stays
        // a plain '$'.
        filled += text.substr(0, mark);
        if (const auto value = values.find(name); value != values.end()) {
            filled += value->second;
        } else {
            unknown = name;
        }
        text.remove_prefix(end);
    }
    return filled.append(text);
}

// Takes what stands between each `opener` and the next quote or bracket: with the opener href="#
// the text href="#leaf" gives "leaf". Repeats are kept.
void CollectAfter(std::string_view text, std::string_view opener, std::vector<std::string>& found) {
    for (size_t at = 0; (at = text.find(opener, at)) != text.npos;) {
        at += opener.size();
        const std::string_view id = text.substr(at, text.find_first_of("\"')", at) - at);
        if (!id.empty()) found.emplace_back(id);
    }
}

// Keeps the last slash, so that prefix tests match whole folder names: "art/a/" is no prefix of
// "art/ab/c.svg".
std::string FolderOf(const std::string& source) { return source.substr(0, source.rfind('/') + 1); }

}  // namespace

ArtLibrary::ArtLibrary(Build& build) {
    for (const std::string& source : build.Sources("art", ".svg")) {
        if (IsShared(source)) build.Attempt([&] { Add(Svg(source, build.Read(source))); });
    }
}

bool ArtLibrary::IsShared(const std::string& source) { return Path(source).filename().string().starts_with('_'); }

void ArtLibrary::Add(const Svg& shared) {
    const std::string folder = FolderOf(shared.source);
    for (const SvgElement& child : shared.children) {
        if (child.tag == "style") {
            styles_.push_back({folder, child.text});
        } else if (child.tag == "defs") {
            // Reads the block again as a document of its own, so that its elements become children
            // and pass through the same checks. The text still ends in "</defs>", which works
            // because Svg counts tags without comparing their names.
            Add(Svg(shared.source, "<svg" + child.text.substr(std::string_view("<defs").size())));
        } else if (const auto id = child.attributes.find("id"); id != child.attributes.end()) {
            // Only a second definition in the same folder is an error. A deeper folder may define
            // the id again, and its pictures then get that one.
            const Shared* other = Find(id->second, shared.source);
            if (other && other->folder == folder) shared.Fail(child.line, "#" + id->second + " is defined twice");
            definitions_.emplace(id->second, Shared{folder, child.text});
        } else {
            shared.Fail(child.line, "a shared element needs an id");
        }
    }
}

const ArtLibrary::Shared* ArtLibrary::Find(const std::string& id, const std::string& source) const {
    const Shared* nearest = nullptr;
    for (auto [at, end] = definitions_.equal_range(id); at != end; ++at) {
        const Shared& shared = at->second;
        // Folders that pass the prefix test all lie on the path to `source`, so the longer one
        // also compares as greater: "art/a/b/" wins over "art/a/".
        if (source.starts_with(shared.folder) && (!nearest || shared.folder > nearest->folder)) nearest = &shared;
    }
    return nearest;
}

std::vector<Drawing> ArtLibrary::Compose(const Svg& design) const {
    const std::string stem = Path(design.source).stem().string();
    std::vector<Drawing> drawings;
    for (const SvgElement& child : design.children) {
        if (child.tag != "variant") continue;
        const std::string name = child.attributes.contains("name") ? child.attributes.at("name") : stem;
        drawings.push_back({name, ComposeVariant(design, child, name)});
    }
    // The empty element stands for a variant without attributes, so a "$name" in such a design has
    // no value and fails.
    if (drawings.empty()) drawings.push_back({stem, ComposeVariant(design, {}, stem)});
    return drawings;
}

// The variant's attributes are the values for "$name", in the design as well as in the shared
// pieces that it pulls in.
std::string ArtLibrary::ComposeVariant(const Svg& design, const SvgElement& variant, const std::string& name) const {
    // Ids that the design defines itself count as present, so they win over shared ones of the
    // same name.
    std::vector<std::string> ownIds;
    for (const SvgElement& child : design.children) CollectAfter(child.text, " id=\"", ownIds);
    std::set<std::string> defined(ownIds.begin(), ownIds.end());
    std::string definitions, body;

    // Fills a piece in, and brings in the definitions that it needs and those that they need.
    const std::function<std::string(std::string_view, int)> resolve = [&](std::string_view piece, int line) {
        std::string unknown;
        const std::string text = FillIn(piece, variant.attributes, unknown);
        if (!unknown.empty()) design.Fail(line, fmt::format("{} gives no value for ${}", name, unknown));
        std::vector<std::string> used;
        CollectAfter(text, "href=\"#", used);
        CollectAfter(text, "url(#", used);
        for (const std::string& id : used) {
            // The id is marked before its definition is resolved. That brings each one in once and
            // ends the recursion when definitions refer to each other in a circle.
            if (!defined.insert(id).second) continue;
            const Shared* shared = Find(id, design.source);
            if (!shared) design.Fail(line, fmt::format("#{} is not defined", id));
            // Ids nested inside the definition arrive with it, so they must not be fetched again
            // on their own.
            std::vector<std::string> innerIds;
            CollectAfter(shared->text, " id=\"", innerIds);
            defined.insert(innerIds.begin(), innerIds.end());
            const std::string definition = resolve(shared->text, line);
            definitions += definition;
        }
        return text;
    };

    // Hides an element whose data-for list lacks this drawing's name. Elements without data-for
    // show in every variant.
    std::string styles = fmt::format(R"(<style>[data-for]:not([data-for~="{}"]){{display:none}}</style>)", name);
    for (const Shared& style : styles_) {
        if (design.source.starts_with(style.folder)) styles += resolve(style.text, design.root.line);
    }
    for (const SvgElement& child : design.children) {
        if (child.tag != "variant") body += resolve(child.text, child.line);
    }
    const std::string root = resolve(design.root.text, design.root.line);
    // Joined only once all pieces are resolved, because each of them can add to `definitions`.
    // Tones come last so that a suffix also works on a colour that came from a variable.
    return MixTones(fmt::format("{}{}<defs>{}</defs>{}</svg>", root, styles, definitions, body));
}

}  // namespace gf::content
