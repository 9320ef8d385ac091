#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "server/Broker.h"
#include "server/Server.h"
#include "server/store/Store.h"

namespace gf {
namespace {

constexpr int kDefaultPort = 8470, kDefaultBrokerPort = 8471;
/// Each thread holds a database connection while it works, so N servers need N times this many of MariaDB.
constexpr int kDefaultThreads = 8;
constexpr const char* kDatabaseVariable = "GLIMMERFOLD_DATABASE";
/// Files that the process keeps for its database, sheets and bundles besides its connections.
constexpr int kSpareFiles = 128;
/// Players that the broker takes even where the process may open few files.
constexpr int kLeastBrokerConnections = 64;
/// How long a server that starts before its database waits between tries.
constexpr int kDatabaseRetrySeconds = 2;

/// mariadb://USER:PASSWORD@HOST...
bool HasPassword(const std::string& address) {
    const size_t user = address.find("://") + 3, at = address.find('@');
    return at != std::string::npos && address.find(':', user) < at;
}

/// Whether other machines may find this one by that name: a name that resolves to nothing or to loopback alone, as
/// Debian's /etc/hosts makes of a machine's own name, leads nowhere.
bool LeadsHere(const std::string& name) {
    addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) return false;
    bool elsewhere = false;
    for (const addrinfo* each = found; each; each = each->ai_next) {
        if (each->ai_family == AF_INET) {
            const auto& address = *reinterpret_cast<const sockaddr_in*>(each->ai_addr);
            elsewhere |= (ntohl(address.sin_addr.s_addr) >> 24) != IN_LOOPBACKNET;
        } else if (each->ai_family == AF_INET6) {
            elsewhere |= !IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6*>(each->ai_addr)->sin6_addr);
        }
    }
    freeaddrinfo(found);
    return elsewhere;
}

/// "Every interface" is no address to give to a player: the name that they reach this machine by is.
std::string PublicAddress(const std::string& address, const std::string& name) {
    const std::string host = fmt::format("//{}:", name);
    return ReplaceAll(ReplaceAll(address, "//0.0.0.0:", host), "//[::]:", host);
}

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, HOST_NAME_MAX);
    return name;
}

int Serve(int argc, char** argv) {
    ServerOptions options{.dataFolder = "server-data", .port = kDefaultPort, .threads = kDefaultThreads};
    bool showJoinLine = false, withBroker = false;
    int brokerPort = kDefaultBrokerPort;
    std::string brokerAddress;
    CLI::App app("Glimmerfold's server: the web service, date page, sheets and bundles.");
    app.set_version_flag("--version", std::string(Device::AppVersion()));
    app.add_option("--data", options.dataFolder, "Folder of the key code, database and your own sheets")
        ->capture_default_str()
        ->envname("GLIMMERFOLD_SERVER_DATA");
    app.add_option("--host", options.host, "Address to listen on; 0.0.0.0 for all")->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 for any")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option(
           "--database", options.database,
           "mariadb://USER@HOST[:PORT]/DATABASE; SQLite without. A password only in " + std::string(kDatabaseVariable))
        ->envname(kDatabaseVariable);
    int64_t storeMegabytes = options.storeBytes >> 20;
    app.add_option("--store-size", storeMegabytes,
                   "MiB that the database may hold, its files on SQLite, a row a KiB on MariaDB; once full, the "
                   "oldest goes first")
        ->capture_default_str()
        ->check(CLI::Range(int64_t{1}, int64_t{1} << 30));
    CLI::Option* certificate = app.add_option("--certificate", options.certificate, "Serve TLS with this PEM chain");
    certificate->needs(app.add_option("--private-key", options.privateKey, "Its PEM key")->needs(certificate));
    app.add_option("--threads", options.threads, "Requests worked on at once, each with a database connection")
        ->capture_default_str()
        ->check(CLI::Range(1, 1024));
    app.add_flag("--with-broker", withBroker, "Also run the broker for presence, chat and parties");
    app.add_option("--broker-port", brokerPort, "Its port; 0 for any")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--broker", brokerAddress, "Run none, and send players to this one: mqtt[s]://HOST[:PORT]");
    app.add_flag("--join-line", showJoinLine,
                 "Print the command that players join with, key code and broker password included");
    std::string joinHost = HostName();
    app.add_option("--join-host", joinHost, "The name or address that players reach this machine by, for that line")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    options.storeBytes = storeMegabytes << 20;
    // Every local user can read a program's command line.
    const bool onCommandLine =
        std::any_of(argv + 1, argv + argc, [](std::string_view word) { return word.starts_with("--database"); });
    if (onCommandLine && HasPassword(options.database)) {
        fmt::print(stderr,
                   "A database password on the command line is there for every local user to read: give the "
                   "address in {} instead\n",
                   kDatabaseVariable);
        return 2;
    }

    // Blocked before the server's threads start, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, number);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Slow clients are cheap to hold, but each takes a file descriptor.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    // A machine may boot the web servers before their database, or while it is full: they wait for it.
    std::optional<Server> server;
    for (std::string reported; !server;) {
        try {
            server.emplace(options);
        } catch (const DatabaseNotReady& failure) {
            if (std::exchange(reported, failure.what()) != failure.what()) {
                fmt::print(stderr, "{}. Trying again every {} seconds\n", failure.what(), kDatabaseRetrySeconds);
            }
            const timespec pause{.tv_sec = kDatabaseRetrySeconds, .tv_nsec = 0};
            if (sigtimedwait(&stopSignals, nullptr, &pause) > 0) return 0;
        }
    }
    std::optional<Broker> broker;
    if (withBroker && brokerAddress.empty()) {
        // The web service may hold its connections as well, and each of the broker's takes two descriptors.
        const int open = int(std::min<rlim_t>(files.rlim_cur, INT_MAX));
        const int connections = std::max(0, open - options.connections - kSpareFiles) / 2;
        broker.emplace(BrokerOptions{.dataFolder = options.dataFolder / "broker",
                                     .host = options.host,
                                     .port = brokerPort,
                                     .certificate = options.certificate,
                                     .privateKey = options.privateKey,
                                     .passwordFile = server->BrokerPasswordFile(),
                                     .connections = std::max(kLeastBrokerConnections, connections)});
        brokerAddress = PublicAddress(broker->Address(), joinHost);
    }
    fmt::print("Listening on {}\n", server->Address());
    if (showJoinLine) {
        const std::string password =
            brokerAddress.empty() ? "" : fmt::format(" GLIMMERFOLD_BROKER_PASSWORD={}", server->brokerPassword());
        fmt::print("Players join with: GLIMMERFOLD_KEY_CODE={}{} ./run --server {}{}\n", server->keyCode(), password,
                   PublicAddress(server->Address(), joinHost),
                   brokerAddress.empty() ? "" : " --broker " + brokerAddress);
        const bool named = Contains(server->Address(), "//0.0.0.0:") || Contains(server->Address(), "//[::]:");
        if (named && !LeadsHere(joinHost)) {
            fmt::print(
                "Other machines may not find this one as {}, which leads nowhere or back to itself here: give "
                "players the address they reach it by, or start again with --join-host ADDRESS\n",
                joinHost);
        }
    }
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}

}  // namespace
}  // namespace gf

int main(int argc, char** argv) {
    try {
        return gf::Serve(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
