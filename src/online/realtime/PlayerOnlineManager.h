#pragma once

#include <string>

#include "engine/FreshStart.h"

namespace gf {

/// The player's side of a party.
class PlayerOnlineManager {
public:
    /// Empty outside a party. It is saved, so a player stays in a party until leaving it.
    static std::string partyKey();
    static void SetPartyKey(std::string key);
    /// Being in no party is not being in the same one.
    static bool IsOwnParty(const std::string& key) { return !key.empty() && key == partyKey(); }

    /// Who was invited last.
    static inline std::string requestingPartyUserKey;
    /// A tap on another player invites them.
    static inline bool allowRequest = false;
    static inline const KeptForGood keptForGood_{[] {
        requestingPartyUserKey.clear();
        allowRequest = false;
    }};
};

}  // namespace gf
