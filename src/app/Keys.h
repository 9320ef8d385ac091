#pragma once

#include <string>
#include <string_view>

#include "engine/base/Fields.h"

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

    /// The keys of the current data folder, generated on first use. Throws std::runtime_error, with a message for the
    /// player, when the file is damaged, or is missing while there are player files that new keys could not open.
    static const PlayerKeys& Current();
};

// The key and IV of the shipped master copies, 32 characters each. The build chooses them.
std::string_view MasterCopyKey();
std::string_view MasterCopyIv();

}  // namespace gf
