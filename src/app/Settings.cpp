#include "app/Settings.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/FreshStart.h"
#include "engine/base/Log.h"
#include "engine/base/Yaml.h"

namespace gf {
namespace {

constexpr std::string_view kFirstFile =
    R"(# Glimmerfold's settings. With everything empty the game plays alone and offline.

# The server to play on, such as "https://example.org:8470". Empty runs one inside the game.
server: ""
# That server's key code: 32 characters, from whoever runs it. Keep it private.
keyCode: ""
# The broker that shows other players and carries parties and chat, such as "mqtt://example.org:8471".
broker: ""
# That broker's password, from whoever runs it. Keep it private too.
brokerPassword: ""
# A certificate file to trust, for a server that signs its own.
certificate: ""

# The web page that opens when the game is out of date.
storePage: ""
# The link that goes with a shared picture.
shareLink: ""
# What the game is known by to the advert service. Empty switches adverts off.
advertGameId: "1234"

# Where the sheet that names all the others is exported. Empty is the server above.
sheetServiceBase: ""
serverSheetKey: "live"
serverSheetGid: "MServerSelects"
)";

/// The settings' tree, or none where the file is no YAML.
std::optional<Value> Parsed(const std::string& text, const Path& file) {
    try {
        return ParseYaml(text, file.string());
    } catch (const ValueError& damaged) {
        LogError(damaged.what());
        return std::nullopt;
    }
}

}  // namespace

Path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && Path(dataHome).is_absolute()) return Path(dataHome) / "glimmerfold";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/glimmerfold";
}

Settings Settings::Load(const Path& dataFolder, Path* damagedAside) {
    const Path file = FileIn(dataFolder);
    std::optional<std::string> text = ReadFile(file);
    std::optional<Value> tree = text ? Parsed(*text, file) : std::nullopt;
    if (text && !tree) {
        // The game plays on as it would without the file, and tells the player, whose chosen server is forgotten.
        text = kFirstFile;
        try {
            const Path aside = SetAside(file);
            LogError(fmt::format("{} is damaged, and is kept as {}", file.string(), aside.string()));
            if (damagedAside) *damagedAside = aside;
        } catch (const std::exception& failure) {
            // A disk that refuses is told of in the player's language, once the launch screen has the words.
            if (!DiskErrorOf(failure)) throw;
            LogError(failure.what());
        }
    }
    if (!std::filesystem::exists(file)) {
        try {
            WriteFileSafely(file, kFirstFile, FileAccess::OwnerOnly);
        } catch (const DiskError& refused) {
            // The first file only shows what can be set, and is written at a later start. What the disk refuses that
            // the game cannot do without is told of in the player's language, once the launch screen has the words.
            LogError(refused.what());
            text = std::string(kFirstFile);
        }
    }
    if (!text) text = ReadFile(file);
    if (!text) throw ValueError(file.string() + " cannot be read");
    return FromValue<Settings>(tree ? *tree : ParseYaml(*text, file.string()), {.strict = true});
}

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

namespace {

const KeptForGood kept([] { Settings::Current() = {}; });

}  // namespace

}  // namespace gf
