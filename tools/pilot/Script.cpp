/*
 * Flattens a script and the scripts it includes into one list of commands. The two functions call
 * each other, so an include inside an included file resolves against that file's own folder.
 */
#include "pilot/Script.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "pilot/Words.h"

namespace gf::pilot {

std::vector<ScriptLine> ParseScript(std::string_view text, const std::string& name, const Path& folder) {
    std::vector<ScriptLine> script;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Blank lines and comments count too, so that the origin matches the line an editor shows.
        ++number;
        Words words(line);
        if (words.AtEnd()) continue;
        if (words.Word() != "include") {
            script.push_back({std::string(Trim(line)), fmt::format("{}:{}", name, number)});
            continue;
        }
        for (ScriptLine& included : ReadScript(folder / words.Word())) script.push_back(std::move(included));
    }
    return script;
}

std::vector<ScriptLine> ReadScript(const Path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return ParseScript(*text, file.filename(), file.parent_path());
}

}  // namespace gf::pilot
