#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Fields.h"
#include "engine/base/Files.h"

namespace gf {

/// The keys of this player's files, kept in the data folder's keys.yaml, which only its owner can read.
struct PlayerKeys {
    /// 32 characters: the AES key of the save files and of the pass phrase.
    std::string saveKey;
    /// 16 characters: the IV of the pass phrase.
    std::string fixedIv;
    /// The player databases' pass phrase, enciphered with those two, as Base64.
    std::string passPhrase;
    FIELDS(saveKey, fixedIv, passPhrase)

    /// Why the keys cannot be had: the file is missing while there are player files that new keys could not open, or
    /// it is damaged.
    struct Unusable : std::runtime_error {
        Unusable(bool isMissing, Path file, const std::string& message)
            : std::runtime_error(message), isMissing(isMissing), file(std::move(file)) {}
        bool isMissing;
        Path file;
    };

    /// The keys of the current data folder, generated on first use. Throws Unusable, with a message for the player.
    static const PlayerKeys& Current();
};

// The key and IV of the shipped master copies, 32 characters each. The build chooses them.
std::string_view MasterCopyKey();
std::string_view MasterCopyIv();

}  // namespace gf
