#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include "engine/base/Strings.h"
#include "support/RawClient.h"
#include "support/ServerProgram.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::StartsWith;

constexpr int kClients = 8;
/// Connections that each close without reading their answer.
constexpr int kClosings = 2000;

/// What a game that gives up sends: the date page or a bundle, once or twenty times over on one connection.
std::string Unread(int closing) {
    const char* path = closing % 2 ? "/getdate.php" : "/bundle?myassetname=charactersprites";
    std::string requests;
    for (int i = closing % 4 < 2 ? 1 : 20; i > 0; --i)
        requests += fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", path);
    return requests;
}

/// From several clients at once, each closing up to 2 ms after it asked: before the answer comes, or as it comes.
void CloseUnread(int port, bool tls) {
    std::atomic<int> next = 0;
    std::vector<std::jthread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&] {
            for (int closing; (closing = next++) < kClosings;) {
                RawClient client(port, tls);
                client.Send(Unread(closing));
                std::this_thread::sleep_for(closing % 5 * 500us);
            }
        });
    }
}

/// The TCP ports that the process listens on, found through its descriptors as any tool finds them.
std::set<int> ListeningPorts(pid_t process) {
    const Path folder = fmt::format("/proc/{}", process);
    std::set<std::string> sockets;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder / "fd", error))
        sockets.insert(fs::read_symlink(entry, error));
    std::set<int> ports;
    for (const char* table : {"net/tcp", "net/tcp6"}) {
        // sl local_address rem_address st tx_queue:rx_queue tr:when retrnsmt uid timeout inode
        for (const std::string& row : Split(ReadProcFile(folder / table), '\n')) {
            std::istringstream words(row);
            const std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
            if (fields.size() < 10 || fields[3] != "0A" || !sockets.contains("socket:[" + fields[9] + "]")) continue;
            ports.insert(std::stoi(fields[1].substr(fields[1].find(':') + 1), nullptr, 16));
        }
    }
    return ports;
}

TEST(ClosedConnections, NeitherEndTheServerNorItsBroker) {
    const TempFolder folder;
    const std::string tls = SelfSignedTls(folder.path());
    const struct {
        const char* way;
        std::string options;
        bool tls;
    } cases[] = {
        {"plain", "", false},
        {"with its broker", "--with-broker --broker-port 0", false},
        {"over TLS, with its broker", tls + " --with-broker --broker-port 0", true},
    };
    for (const auto& c : cases) {
        const TempFolder data;
        ServerProgram server(data.path(), c.options);
        CloseUnread(server.port, c.tls);
        if (!server.process.IsRunning()) {
            ADD_FAILURE() << c.way << ": it ended with " << server.process.ExitCode();
            continue;
        }
        EXPECT_THAT(AskOnce(server.port, c.tls, "/getdate.php"), StartsWith("HTTP/1.1 200")) << c.way;
        if (server.brokerPort) EXPECT_EQ(ConnackReason(server.brokerPort, c.tls, "pip", server.brokerPassword), 0);
    }
}

TEST(ClosedConnections, NeitherEndTheGamesOwnServer) {
    const TempFolder folder;
    WriteFileSafely(folder / "long.play", "wait 600\n");
    const std::string pilot = (ProgramFolder() / "glimmerfold-pilot").string();
    const std::string game = (ProgramFolder() / "glimmerfold").string();
    const struct {
        const char* program;
        std::string command;
    } cases[] = {
        {"the pilot", fmt::format("exec '{}' --realtime --data '{}' '{}'", pilot, (folder / "pilot").string(),
                                  (folder / "long.play").string())},
        {"the game", fmt::format("SDL_VIDEODRIVER=offscreen exec '{}' --data '{}'", game, (folder / "game").string())},
    };
    for (const auto& c : cases) {
        Process program(c.command);
        std::set<int> ports;
        for (const auto end = std::chrono::steady_clock::now() + 1min; ports.empty() && program.IsRunning();) {
            ASSERT_LT(std::chrono::steady_clock::now(), end) << c.program << " never listened: " << program.Output();
            std::this_thread::sleep_for(50ms);
            ports = ListeningPorts(program.id());
        }
        ASSERT_EQ(ports.size(), 1u) << c.program << ": " << program.Output();
        const int port = *ports.begin();
        CloseUnread(port, false);
        if (!program.IsRunning()) {
            ADD_FAILURE() << c.program << ": it ended with " << program.ExitCode();
            continue;
        }
        EXPECT_THAT(AskOnce(port, false, "/getdate.php"), StartsWith("HTTP/1.1 200")) << c.program;
    }
}

}  // namespace
}  // namespace gf
