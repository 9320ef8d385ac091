/*
 * Answers for the machine the game runs on, through SDL, the environment and files in the data
 * folder. A language or reachability set by the game wins over what would be found out, until it
 * is cleared. Preferences are not held in memory: a get reads the file, and a set reads it and
 * writes it back whole. A quit request only raises a flag for others to read.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

#include "engine/FreshStart.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"

namespace gf::Device {
namespace {

using Preferences = std::map<std::string, int, std::less<>>;

std::string gLanguage;
std::optional<bool> gReachable;
bool gQuitRequested = false;

const KeptForGood kept([] {
    gLanguage.clear();
    gReachable.reset();
    gQuitRequested = false;
});

Path PreferencesFile() { return DataFolder() / "preferences.json"; }

Preferences ReadPreferences() {
    // A file that cannot be read or parsed counts as empty, so lookups then give their fallbacks.
    return FromJson<Preferences>(ReadFile(PreferencesFile()).value_or("")).value_or(Preferences());
}

bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null before video has started, and these two drivers run without showing a window.
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Wants the running bit set and the loopback bit clear: with both set, the masked value no
        // longer equals IFF_RUNNING.
        if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

}  // namespace

std::string_view AppVersion() { return APP_VERSION; }

std::string Language() {
    if (!gLanguage.empty()) return gLanguage;
    // The first variable that is set and not empty decides; the later ones are then not looked at.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // "ja_JP.UTF-8" gives "ja". LANGUAGE may hold a list such as "de:fr", and cutting at the
        // colon keeps its first choice.
        const std::string code = ToLower(locale.substr(0, locale.find_first_of("_.@:")));
        // These name the plain C locale, not a language; "C.UTF-8" ends up here too, cut at its
        // dot.
        return code == "c" || code == "posix" ? "en" : code;
    }
    return "en";
}

void SetLanguage(std::string_view code) { gLanguage = code; }

bool IsNetworkReachable() {
    // A server on loopback needs no network, so it is asked about before the interfaces. A running
    // interface does not prove that the server answers.
    return gReachable ? *gReachable : Http::IsLoopback(Http::BaseAddress()) || HasNetworkInterface();
}

void SetNetworkReachable(std::optional<bool> reachable) { gReachable = reachable; }

int GetPreference(std::string_view key, int fallback) {
    const Preferences preferences = ReadPreferences();
    const auto found = preferences.find(key);
    return found == preferences.end() ? fallback : found->second;
}

void SetPreference(std::string_view key, int value) {
    Preferences preferences = ReadPreferences();
    preferences[std::string(key)] = value;
    RunLogged([&] { WriteFileSafely(PreferencesFile(), ToJson(preferences)); });
}

void OpenWebPage(const std::string& address) {
    if (!HasDisplay() || !(address.starts_with("https://") || address.starts_with("http://"))) return;
    if (SDL_OpenURL(address.c_str()) != 0) LogInfo("Could not open " + address);
}

void KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::optional<Path> Share(std::string_view text, std::string_view link, std::string_view png) {
    const Path file = DataFolder() / "Shared" / (DateTime::Now().ToString("yyyy-MM-dd_HH-mm-ss") + ".png");
    if (!RunLogged([&] { WriteFileSafely(file, png); })) return std::nullopt;
    // Trimming removes the line break left over when the text or the link is empty.
    const std::string message(Trim(std::string(text) + "\n" + std::string(link)));
    if (HasDisplay()) SDL_SetClipboardText(message.c_str());
    return file;
}

void RequestQuit() { gQuitRequested = true; }
bool IsQuitRequested() { return gQuitRequested; }

}  // namespace gf::Device
