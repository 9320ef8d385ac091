/*
 * Reads the player's keys from keys.yaml, and writes new ones first when the file is missing and
 * no player files depend on it. Current keeps the result with the folder that it came from, and
 * loads again once the data folder differs. A load that throws leaves that folder unrecorded, so
 * the next call tries again.
 */
#include "app/Keys.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/FreshStart.h"
#include "engine/base/Files.h"
#include "engine/base/Yaml.h"
#include "engine/crypto/Crypto.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

constexpr size_t kSaveKeyLength = 32;
constexpr size_t kFixedIvLength = 16;
constexpr size_t kPassPhraseLength = 30;

// An empty Icon folder does not count, but a database file does, whatever its size.
bool HasPlayerFiles(const Path& folder) {
    const Path saves = folder / "Icon";
    return fs::exists(folder / "Db/Player.db3") || fs::exists(folder / "Db/Player2.db3") ||
           (fs::is_directory(saves) && !fs::is_empty(saves));
}

void Generate(const Path& file) {
    if (HasPlayerFiles(file.parent_path())) {
        throw PlayerKeys::Unusable(
            true, file,
            fmt::format("{} is missing, and the saved game cannot be opened without it. Put it back, or move the "
                        "folders Db and Icon away to start a new game.",
                        file.string()));
    }
    const std::string key = SecureRandomText(kSaveKeyLength), iv = SecureRandomText(kFixedIvLength);
    const std::string passPhrase = EncodeBase64(EncryptAes256(key, iv, SecureRandomText(kPassPhraseLength)));
    WriteFileSafely(
        file,
        fmt::format("# The saved game in this folder cannot be opened without these. Back them up with it.\n"
                    "saveKey: \"{}\"\nfixedIv: \"{}\"\npassPhrase: \"{}\"\n",
                    key, iv, passPhrase),
        FileAccess::OwnerOnly);
}

PlayerKeys Load(const Path& file) {
    if (!fs::exists(file)) Generate(file);
    const auto damaged = [&file] {
        return PlayerKeys::Unusable(false, file,
                                    file.string() + " is damaged or cannot be read. Put a good copy back.");
    };
    PlayerKeys keys;
    try {
        keys = FromValue<PlayerKeys>(ParseYaml(ReadFile(file).value_or(""), file.string()));
    } catch (const ValueError&) {
        throw damaged();
    }
    // Deciphered only as a check: the keys are returned with the pass phrase still enciphered.
    const auto passPhrase = DecryptAes256(keys.saveKey, keys.fixedIv, DecodeBase64(keys.passPhrase).value_or(""));
    // A changed IV changes letters of the pass phrase, often into ones that it was not made of. The others show when
    // neither player database opens.
    if (!passPhrase ||
        !std::ranges::all_of(*passPhrase, [](char c) { return kDigitsAndLetters.find(c) != std::string_view::npos; })) {
        throw damaged();
    }
    return keys;
}

PlayerKeys gKeys;
Path gLoadedFrom;

const KeptForGood kept([] {
    gKeys = {};
    gLoadedFrom.clear();
});

}  // namespace

// The reference is to the one cached object, so a call after the data folder has changed
// overwrites what earlier callers hold.
const PlayerKeys& PlayerKeys::Current() {
    if (gLoadedFrom != DataFolder()) {
        gKeys = Load(DataFolder() / "keys.yaml");
        // Set only after Load returns; set before it, a failed load would make the next call
        // return the previous folder's keys.
        gLoadedFrom = DataFolder();
    }
    return gKeys;
}

}  // namespace gf
