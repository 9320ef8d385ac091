#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "server/store/Store.h"

namespace gf {

class HttpFront;
class WebService;
struct HttpAnswer;
struct HttpAsk;

struct ServerOptions {
    /// Holds the key code, the broker's password, the SQLite database and the operator's own sheets.
    Path dataFolder;
    /// Holds the shipped "sheets" and "bundles".
    Path contentFolder = PackageFolder() / "server";
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// A MariaDB address; empty for SQLite.
    std::string database;
    /// The most that the database holds: its files on SQLite, a row for each kilobyte on MariaDB. Once full, the
    /// oldest goes first.
    int64_t storeBytes = StoreRules::kStoreBytes;
    /// With both, it serves TLS.
    Path certificate, privateKey;
    /// Requests worked on at once, each with a database connection of its own while it lasts.
    int threads = 4;
    /// Connections held at once; more wait to be accepted. Lowered to what the process may open.
    int connections = 4000;
    /// How long a client may take to send a whole request, from its connection or from the previous answer.
    std::chrono::milliseconds requestTime = std::chrono::seconds(10);
    /// For a server inside the game, whose files hold nothing that cannot be made again: a damaged key code, broker
    /// password or SQLite database is set aside under a dated name and made anew, rather than stopping the start. A
    /// file that the disk refuses to write or read is never taken for damage.
    bool remakesDamagedFiles = false;
    /// Told, on the thread of the request that met it, of each file that the running server set aside and made anew:
    /// a request may meet damage in its database that rebuilding the indexes does not mend, whatever the above says.
    std::function<void(const Path& file, const Path& aside)> remadeWhileRunning;
};

/// The web service, date page, sheets and bundles, served from threads of its own for as long as it lives.
class Server {
public:
    /// A damaged file, and the dated name that it was set aside under.
    struct Remade {
        Path file, aside;
    };

    /// Listens by the time it returns. Throws std::runtime_error with a message for the operator: DiskError where the
    /// disk refused to write or read a file, DamagedFile for a damaged one that it does not make anew.
    explicit Server(ServerOptions options);
    /// Finishes the requests under way and sends their answers.
    ~Server();

    int port() const { return options_.port; }
    /// Such as "http://127.0.0.1:8470".
    std::string Address() const;
    const std::string& keyCode() const { return keyCode_; }
    /// What players give the broker, ours or any other.
    const std::string& brokerPassword() const { return brokerPassword_; }
    Path BrokerPasswordFile() const;
    /// What this start found damaged and made anew, in that order. A database that was missing has no `aside`.
    const std::vector<Remade>& remade() const { return remade_; }

private:
    HttpAnswer Answer(const HttpAsk& ask) const;
    /// Adds a file made anew at the start to remade().
    std::function<void(Remade)> KeepRemade();
    std::unique_ptr<Store> OpenStore();
    /// Beside the files of a server that has run, a database that is missing or emptied has lost what it held: that is
    /// told as a file made anew, and an emptied one set aside with its log.
    void TellOfALostDatabase(const Path& file);

    ServerOptions options_;
    std::vector<Remade> remade_;
    /// Whether this folder's server has started before, when its database held what was written then.
    bool hasRun_ = std::filesystem::exists(options_.dataFolder / "keycode");
    std::string keyCode_, brokerPassword_;
    std::unique_ptr<WebService> webService_;
    std::unique_ptr<HttpFront> http_;
};

}  // namespace gf
