#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "server/Server.h"

namespace gf {

class FolderLock;

/// What the game needs around it for as long as it runs: its data folder, its settings and a server.
class Services {
public:
    struct Options {
        /// Empty for the default one.
        Path dataFolder;
        /// Wins over the settings. With neither, a server runs inside this process.
        std::string server;
        /// Likewise. With neither, nobody else is ever seen.
        std::string broker;
    };

    /// Throws StartRefusal, or another exception that ToldOfFailedStart words for the player, save where the disk
    /// refuses the server's files.
    explicit Services(const Options& options);
    ~Services();

    bool HasEmbeddedServer() const { return embedded_ != nullptr; }

    // The launch screen tells of these in the player's language, once it has the words. They are of the latest start.
    /// The disk's refusal that kept the server inside the game from starting, which stops the game there.
    static const std::optional<DiskError>& ServerRefusal();
    /// What this start set aside and made anew: a file where one of the data folder's folders belongs, whatever stood
    /// in the place of preferences.json, a damaged settings.yaml, and the damaged or lost files of the server inside
    /// the game, in that order.
    static const std::vector<Server::Remade>& RemadeFiles();
    static std::vector<Server::Remade> TakeRemadeFiles();
    /// What the server inside the game set aside and made anew since, as a request met damage. Any thread may ask.
    static std::vector<Server::Remade> TakeRemadeInPlay();

private:
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Server> embedded_;
};

}  // namespace gf
