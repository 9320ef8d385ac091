#pragma once

#include <memory>
#include <string>

#include "engine/base/Files.h"

namespace gf {

class FolderLock;
class Server;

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

    /// Throws std::runtime_error with a message for the player.
    explicit Services(const Options& options);
    ~Services();

    bool HasEmbeddedServer() const { return embedded_ != nullptr; }

private:
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Server> embedded_;
};

}  // namespace gf
