#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "server/Server.h"
#include "server/Statement.h"
#include "soak/Round.h"
#include "support/ServerProgram.h"

namespace gf {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr int kSlowClients = 1000;
constexpr auto kTrickle = 2s;
constexpr auto kBetweenProbes = 50ms;
constexpr auto kPrompt = 100ms;
constexpr auto kStopWithin = 2s;
constexpr const char* kIv = "1b4e28ba-2fa1-11d2-883f-0016d3cc";

/// Nonblocking, so that a thousand of them can be driven from one thread.
int ConnectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

/// Sends the request on a fresh connection and reads the whole answer, or gives up at the deadline.
std::string Exchange(int port, const std::string& request, steady_clock::time_point deadline) {
    const int socket = ConnectTo(port);
    std::string answer;
    size_t sent = 0;
    for (bool open = true; open && steady_clock::now() < deadline;) {
        pollfd watched{.fd = socket, .events = static_cast<short>(sent < request.size() ? POLLOUT : POLLIN)};
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (poll(&watched, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        if (sent < request.size()) {
            const ssize_t count = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            open = count > 0;
            sent += std::max<ssize_t>(count, 0);
            continue;
        }
        char buffer[4096];
        const ssize_t count = read(socket, buffer, sizeof buffer);
        open = count > 0;
        answer.append(buffer, std::max<ssize_t>(count, 0));
    }
    close(socket);
    return answer;
}

/// Clients that send a request a byte at a time, and come back whenever the server closes on them.
class Tricklers {
public:
    Tricklers(int port, int count, milliseconds between = kTrickle)
        : port_(port), between_(between), thread_([this, count](const std::stop_token& stop) { Run(count, stop); }) {}

    int reconnections() const { return reconnections_; }

private:
    struct Client {
        int socket = -1;
        steady_clock::time_point next;
        size_t sent = 0;
    };

    void Run(int count, const std::stop_token& stop) {
        std::vector<Client> clients(count);
        const auto start = steady_clock::now();
        for (int i = 0; i < count; ++i) clients[i] = {ConnectTo(port_), start + between_ * i / count};
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(10ms);
            for (Client& client : clients) {
                if (steady_clock::now() < client.next) continue;
                client.next += between_;
                const char byte = kRequest[client.sent % kRequest.size()];
                char ignored[256];
                const bool closed = read(client.socket, ignored, sizeof ignored) == 0;
                if (!closed && send(client.socket, &byte, 1, MSG_NOSIGNAL) == 1) {
                    ++client.sent;
                } else if (closed || errno != EAGAIN) {
                    close(client.socket);
                    client = {ConnectTo(port_), client.next};
                    ++reconnections_;
                }
            }
        }
        for (const Client& client : clients) close(client.socket);
    }

    static constexpr std::string_view kRequest = "POST /api HTTP/1.1\r\nHost: localhost\r\nX-Slowly: aaaaaaaaaaaa";
    const int port_;
    const milliseconds between_;
    std::atomic<int> reconnections_ = 0;
    std::jthread thread_;
};

constexpr const char* kDateRequest = "GET /getdate.php HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";

TEST(SlowClients, HaveTheirRequestTimeAndTheirShareOfConnections) {
    const TempFolder folder;
    const Server server({.dataFolder = folder.path(), .connections = 2, .requestTime = 400ms});
    const Tricklers tricklers(server.port(), 2, 50ms);
    std::this_thread::sleep_for(100ms);  // Both connections are taken.

    // The request waits to be accepted until the server gives up on one of them.
    const auto start = steady_clock::now();
    EXPECT_THAT(Exchange(server.port(), kDateRequest, start + 2s), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(steady_clock::now() - start, testing::AllOf(testing::Ge(250ms), testing::Lt(1s)));
    std::this_thread::sleep_for(200ms);  // Until each has tried its next byte.
    EXPECT_GE(tricklers.reconnections(), 2);
}

// A thousand slow clients must neither keep players out nor hold up a stop. SOAK_LENGTH is how long they stay, in
// seconds.
TEST(SoakSlowClients, LeaveOrdinaryRequestsPromptAndTheStopQuick) {
    RaiseFileLimit();
    const TempFolder folder;
    ServerProgram program(folder.path());
    Process& server = program.process;
    const int port = program.port;

    const std::string asks[] = {
        kDateRequest,
        KeyedPost(program.keyCode, kIv, Statement{Statement::Kind::TownLogins}.ToSql(), "userId"),
    };
    std::vector<milliseconds> waits;
    int unanswered = 0;
    {
        const Tricklers tricklers(port, kSlowClients);
        std::this_thread::sleep_for(kTrickle);  // Every one of them has begun.
        for (const auto end = steady_clock::now() + seconds(Round::Length(6)); steady_clock::now() < end;) {
            const auto start = steady_clock::now();
            const std::string answer = Exchange(port, asks[waits.size() % 2], start + 2s);
            waits.push_back(duration_cast<milliseconds>(steady_clock::now() - start));
            unanswered += !answer.starts_with("HTTP/1.1 200");
            std::this_thread::sleep_for(kBetweenProbes);
        }
        std::ranges::sort(waits);
        const milliseconds p99 = waits[waits.size() * 99 / 100];
        EXPECT_EQ(unanswered, 0) << "of " << waits.size();
        EXPECT_LT(p99, kPrompt) << "the 99th percentile of " << waits.size();
        RecordProperty("requests", static_cast<int>(waits.size()));
        RecordProperty("p99_ms", static_cast<int>(p99.count()));
        RecordProperty("worst_ms", static_cast<int>(waits.back().count()));
        RecordProperty("reconnections", tricklers.reconnections());

        const auto stopped = steady_clock::now();
        server.Signal(SIGTERM);
        while (server.IsRunning() && steady_clock::now() - stopped < kStopWithin) std::this_thread::sleep_for(10ms);
        ASSERT_FALSE(server.IsRunning()) << "two seconds after SIGTERM";
        EXPECT_EQ(server.ExitCode(), 0);
        RecordProperty("stop_ms", static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - stopped).count()));
    }
}

}  // namespace
}  // namespace gf
