/*
 * Packs the theme, scenes and templates as assets, and checks them by loading them and turning
 * logged errors into build errors. Packing and checking draw on the same source list and the same
 * name rule, so a template is checked under the name it ships with. The obstacle check works on
 * expanded templates instead: it gathers names from the stage table, expands each one and walks
 * its tree of parts. Component types are added before the first load.
 */
#include "content/templates/Templates.h"

#include <fmt/format.h>

#include <set>

#include "app/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/object/Template.h"
#include "engine/object/TemplateSource.h"
#include "field/map/GroundGenerate.h"

namespace gf::content {
namespace {

constexpr std::string_view kTemplates = "templates/", kExtension = ".yaml";

std::vector<std::string> AllSources(const Build& build) {
    std::vector<std::string> sources = build.Sources("scenes", kExtension);
    for (std::string& source : build.Sources("templates", kExtension)) sources.push_back(std::move(source));
    return sources;
}

// A source under templates/ loses that folder, so "templates/shop.yaml" becomes "shop.yaml"; other
// sources keep their whole path.
std::string ResourceName(const std::string& source) {
    return source.starts_with(kTemplates) ? source.substr(kTemplates.size()) : source;
}

// Only fade is matched as a prefix: "fade2" passes, "down2" does not.
bool IsOnTheRow(std::string_view part) { return part == "down" || part == "img" || part.starts_with("fade"); }

/// Where a part was written: its first field that came from a file, else that of a part inside it.
const Value* Written(const Value& part) {
    // The part's own fields are tried before its children, depth first. The result points into
    // `part`, so it is good only as long as the expanded tree lives.
    for (const auto& [key, value] : part.entries()) {
        if (value.line() > 0) return &value;
    }
    for (const Value& inner : part["children"].items()) {
        if (const Value* found = Written(inner)) return found;
    }
    return nullptr;
}

/// A variant is one of the obstacle's children, any one of which the stage copies; the rest are its parts.
void CheckParts(Build& build, const std::string& obstacle, const Value& part, bool isVariant) {
    const std::string name = part["name"].AsText();
    const Value* sprite = part.Find("SpriteRenderer");
    std::string problem;
    // A part that draws needs a row name, even when it is a variant. Without a sprite, a variant
    // may have any name, while an inner part may also be "top".
    if (sprite && !IsOnTheRow(name)) {
        problem = "is drawn out of its row's order: name it down, img or fade…";
    } else if (!sprite && !isVariant && !IsOnTheRow(name) && name != "top") {
        problem = "is none of the parts down, img, fade… and top";
    }
    if (!problem.empty()) {
        const Value* where = sprite ? sprite : Written(part);
        const std::string message = fmt::format("'{}' of the obstacle '{}' {}", name, obstacle, problem);
        if (where) {
            build.Error("templates/" + std::string(where->file()), where->line(), message);
        } else {
            // With no written value to point at, the error falls back to the first line of the
            // obstacle's own file.
            build.Error(std::string(kTemplates) + GroundGenerate::kTemplateFolder + obstacle + ".yaml", 1, message);
        }
    }
    for (const Value& inner : part["children"].items()) CheckParts(build, obstacle, inner, false);
}

}  // namespace

void BuildTemplates(Build& build) {
    build.AddAsset("resources", "theme.yaml", build.Read("theme.yaml"));
    for (const std::string& source : AllSources(build))
        build.AddAsset("resources", ResourceName(source), build.Read(source));
}

void CheckTemplates(Build& build) {
    AddComponentTypes();
    // The sink refers to `build`, so the former one must be back in place before this function
    // returns.
    const LogSink before = SetLogSink([&build](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) build.Attempt([line] { throw ValueError(std::string(line)); });
    });
    for (const std::string& source : AllSources(build)) {
        const std::string name = ResourceName(source);
        if (!name.starts_with("shared/")) LoadTemplate(name.substr(0, name.size() - kExtension.size()));
    }
    SetLogSink(before);
    CheckObstacles(build);
}

void CheckObstacles(Build& build) {
    // A set, so an obstacle that several stages name is checked once. Empty pieces are dropped:
    // "a,,b" gives a and b.
    std::set<std::string> obstacles;
    for (const Value& stage : build.Table("tables/MStages.csv")) {
        for (const std::string& name : Split(stage["objRef"].AsText(), ',')) {
            if (!name.empty()) obstacles.insert(name);
        }
    }
    for (const std::string& obstacle : obstacles) {
        Value expanded;
        try {
            expanded = ExpandTemplate(GroundGenerate::kTemplateFolder + obstacle);
        } catch (const ValueError&) {
            continue;  // Loading it has said why, and the stage's own check names a missing one.
        }
        for (const Value& variant : expanded["children"].items()) CheckParts(build, obstacle, variant, true);
    }
}

}  // namespace gf::content
