#pragma once

#include <memory>
#include <string>
#include <thread>

#include "engine/base/Files.h"

namespace httplib {
class Server;
}

namespace gf {

class WebService;

struct ServerOptions {
    /// Holds the key code, the SQLite database and the operator's own sheets.
    Path dataFolder;
    /// Holds the shipped "sheets" and "bundles".
    Path contentFolder = PackageFolder() / "server";
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// A MariaDB address; empty for SQLite.
    std::string database;
    /// With both, it serves TLS.
    Path certificate, privateKey;
    int threads = 4;
    /// For a server inside the game, whose files hold nothing that cannot be made again: a damaged key code or SQLite
    /// database is set aside under a dated name and made anew, rather than stopping the start.
    bool remakesDamagedFiles = false;
};

/// The web service, date page, sheets and bundles, served from threads of its own for as long as it lives.
class Server {
public:
    /// Listens by the time it returns. Throws std::runtime_error with a message for the operator.
    explicit Server(ServerOptions options);
    /// Finishes the requests under way.
    ~Server();

    int port() const { return options_.port; }
    /// Such as "http://127.0.0.1:8470".
    std::string Address() const;
    const std::string& keyCode() const { return keyCode_; }

private:
    void AddRoutes();
    void Listen();

    ServerOptions options_;
    std::string keyCode_;
    std::unique_ptr<WebService> webService_;
    std::unique_ptr<httplib::Server> http_;
    int socket_ = -1;
    std::jthread listener_;
};

}  // namespace gf
