#include "app/Settings.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/StartRefusal.h"
#include "engine/FreshStart.h"
#include "engine/base/Log.h"
#include "engine/base/Yaml.h"
#include "engine/realtime/RealtimeTransport.h"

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

/// The settings' tree, or none where the file holds no names with values: no YAML, or a lone text or list.
std::optional<Value> Parsed(const std::string& text, const Path& file) {
    try {
        Value tree = ParseYaml(text, file.string());
        if (tree.IsMap() || tree.IsNull()) return tree;
        LogError(fmt::format("{}:{}: expected names with values", file.string(), tree.line()));
    } catch (const ValueError& damaged) {
        LogError(damaged.what());
    }
    return std::nullopt;
}

/// Refuses, naming its line, an entry that a person got wrong.
void CheckEntries(const Value& tree, const Path& file) {
    Settings known;
    for (const auto& [name, value] : tree.entries()) {
        const auto refuse = [&](MTEXT_NUM told, std::string_view problem) {
            throw StartRefusal(told, file, value.line(), name, fmt::format("{}: {}", value.Origin(), problem));
        };
        if (!FieldsOf(known).Find(name)) refuse(MTEXT_NUM::SYSTEM_SettingsUnknownEntry, "there is no such setting");
        if (value.IsList() || value.IsMap()) refuse(MTEXT_NUM::SYSTEM_SettingsWrongValue, "expected one value");
        const std::string address = value.AsText();
        if (name == "server" && !address.empty() && !IsServerAddress(address))
            refuse(MTEXT_NUM::SYSTEM_WrongServerAddress, "a server's address starts with https:// or http://");
        if (name == "broker" && !address.empty() && !IsBrokerAddress(address))
            refuse(MTEXT_NUM::SYSTEM_WrongBrokerAddress, "a broker's address is mqtt://HOST:PORT or mqtts://HOST:PORT");
    }
}

}  // namespace

bool IsServerAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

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
    if (!text) throw StartRefusal(MTEXT_NUM::SYSTEM_FileUnusable, file, 0, "", file.string() + " cannot be read");
    const Value read = tree ? *tree : ParseYaml(*text, file.string());
    CheckEntries(read, file);
    return FromValue<Settings>(read, {.strict = true});
}

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

namespace {

const KeptForGood kept([] { Settings::Current() = {}; });

}  // namespace

}  // namespace gf
