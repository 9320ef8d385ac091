#include "content/templates/Templates.h"

#include "app/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/object/Template.h"

namespace gf::content {
namespace {

constexpr std::string_view kTemplates = "templates/", kExtension = ".yaml";

std::vector<std::string> AllSources(const Build& build) {
    std::vector<std::string> sources = build.Sources("scenes", kExtension);
    for (std::string& source : build.Sources("templates", kExtension)) sources.push_back(std::move(source));
    return sources;
}

std::string ResourceName(const std::string& source) {
    return source.starts_with(kTemplates) ? source.substr(kTemplates.size()) : source;
}

}  // namespace

void BuildTemplates(Build& build) {
    build.AddAsset("resources", "theme.yaml", build.Read("theme.yaml"));
    for (const std::string& source : AllSources(build))
        build.AddAsset("resources", ResourceName(source), build.Read(source));
}

void CheckTemplates(Build& build) {
    AddComponentTypes();
    const LogSink before = SetLogSink([&build](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) build.Attempt([line] { throw ValueError(std::string(line)); });
    });
    for (const std::string& source : AllSources(build)) {
        const std::string name = ResourceName(source);
        if (!name.starts_with("shared/")) LoadTemplate(name.substr(0, name.size() - kExtension.size()));
    }
    SetLogSink(before);
}

}  // namespace gf::content
