#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "server/Listening.h"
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

/// Nonblocking, so that a thousand of them can be driven from one thread. Every 127.0.0.x is this machine, and to the
/// server a machine of its own: `machine` is the x.
int ConnectTo(int port, uint32_t machine = 1) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in from{.sin_family = AF_INET}, address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
    from.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + machine);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

/// Sends the request on a fresh connection and reads the whole answer, or gives up at the deadline.
std::string Exchange(int port, const std::string& request, steady_clock::time_point deadline, uint32_t machine = 1) {
    const int socket = ConnectTo(port, machine);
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

/// Connections from one machine that never send a byte, held by a process of their own, each opened again soon after
/// the server closes it.
class IdleMachine {
public:
    IdleMachine(int port, int count, uint32_t machine) {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        process_ = fork();
        if (process_ == 0) Run(port, count, machine, ready[1]);
        close(ready[1]);
        pollfd opened{.fd = ready[0], .events = POLLIN};
        poll(&opened, 1, kOpening);
        close(ready[0]);
    }
    IdleMachine(const IdleMachine&) = delete;
    ~IdleMachine() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

private:
    /// Bounds the work of this machine's test, not what the server could take.
    static constexpr int kReopensInTurn = 20;
    static constexpr int kOpening = 30000;

    [[noreturn]] static void Run(int port, int count, uint32_t machine, int ready) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        RaiseFileLimit();
        const int events = epoll_create1(EPOLL_CLOEXEC);
        std::vector<int> sockets(size_t(count), -1);
        std::vector<uint32_t> closed;
        const auto open = [&](uint32_t i) {
            sockets[i] = ConnectTo(port, machine);
            epoll_event wanted{.events = EPOLLOUT | EPOLLRDHUP, .data = {.u32 = i}};
            epoll_ctl(events, EPOLL_CTL_ADD, sockets[i], &wanted);
        };
        for (uint32_t i = 0; i < uint32_t(count); ++i) open(i);
        int made = 0;
        for (epoll_event happened[256];;) {
            const int count = epoll_wait(events, happened, 256, 10);
            for (int k = 0; k < count; ++k) {
                const uint32_t i = happened[k].data.u32;
                if (happened[k].events == EPOLLOUT) {
                    if (++made == count) static_cast<void>(write(ready, "", 1));
                    epoll_event closing{.events = EPOLLRDHUP, .data = {.u32 = i}};
                    epoll_ctl(events, EPOLL_CTL_MOD, sockets[i], &closing);
                    continue;
                }
                close(sockets[i]);
                closed.push_back(i);
            }
            for (int k = 0; k < kReopensInTurn && !closed.empty(); ++k) {
                open(closed.back());
                closed.pop_back();
            }
        }
    }

    pid_t process_ = 0;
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

TEST(SlowClients, AreCountedByHomeAnIpv6HomeBeingA64) {
    const struct {
        const char* address;
        std::string group;
    } cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& c : cases) {
        sockaddr_storage address{};
        auto& four = reinterpret_cast<sockaddr_in&>(address);
        auto& six = reinterpret_cast<sockaddr_in6&>(address);
        if (inet_pton(AF_INET, c.address, &four.sin_addr) == 1) {
            four.sin_family = AF_INET;
        } else {
            ASSERT_EQ(inet_pton(AF_INET6, c.address, &six.sin6_addr), 1) << c.address;
            six.sin6_family = AF_INET6;
        }
        EXPECT_EQ(AddressGroup(reinterpret_cast<const sockaddr&>(address)), c.group) << c.address;
    }
}

// One machine that opens more connections than the server holds, and never asks, takes only its share of them: the
// requests of players elsewhere are answered at once.
TEST(SlowClients, OneMachineHoldsOnlyItsShareOfConnections) {
#if __has_feature(address_sanitizer)
    // A sanitized server closes the idle machine's connections more slowly than they are opened again, 2,000 a
    // second: it stays at its 4,000 whatever the share, and so measures the sanitizer rather than the share.
    GTEST_SKIP() << "a measure of the release build";
#endif
    constexpr int kIdle = 4500, kPlayers = 20;
    constexpr uint32_t kIdleMachine = 2, kFirstPlayer = 10;
    // A sixteenth of the 4,000 that the server holds, and the files that it keeps for itself.
    constexpr int kShare = 250, kServersOwnFiles = 200;
    RaiseFileLimit();
    const TempFolder folder;
    ServerProgram program(folder.path());
    const IdleMachine idle(program.port, kIdle, kIdleMachine);
    // Until the server has taken the first of them, which went to its queue all at once, and closed most of them.
    std::this_thread::sleep_for(1s);

    std::vector<milliseconds> waits;
    int unanswered = 0;
    for (uint32_t player = 0; player < kPlayers; ++player) {
        const auto start = steady_clock::now();
        const std::string answer = Exchange(program.port, kDateRequest, start + 2s, kFirstPlayer + player % 4);
        waits.push_back(duration_cast<milliseconds>(steady_clock::now() - start));
        unanswered += !answer.starts_with("HTTP/1.1 200");
    }
    // One behind the same router gets in too, in the place of one that waits there.
    EXPECT_THAT(Exchange(program.port, kDateRequest, steady_clock::now() + 2s, kIdleMachine),
                testing::StartsWith("HTTP/1.1 200"));
    std::ranges::sort(waits);
    EXPECT_EQ(unanswered, 0) << "of " << kPlayers;
    // Without the share, a fifth of them waited the whole 2 s; a busy machine may still hold one up for a turn.
    EXPECT_LT(waits[waits.size() / 2], 50ms);
    EXPECT_LT(waits.back(), 1s);
    EXPECT_LT(OpenFilesOf(program.process.id()), kShare + kServersOwnFiles);
    RecordProperty("median_ms", int(waits[waits.size() / 2].count()));
    RecordProperty("worst_ms", int(waits.back().count()));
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
