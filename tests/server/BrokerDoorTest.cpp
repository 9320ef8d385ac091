#include <arpa/inet.h>
#include <fcntl.h>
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

#include <chrono>
#include <vector>

#include "broker/RecordBounds.h"
#include "support/RawClient.h"
#include "support/RawMqttClient.h"
#include "support/ServerProgram.h"
#include "support/TempFolder.h"

namespace gf {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

/// More than the broker could hold open if it waited for them, from two processes, since each may open fewer.
constexpr int kOutsiders = 20500, kOutsiderProcesses = 2;
/// The outsiders' machines come after 127.0.0.255, and so after the players' addresses in any order of addresses.
constexpr int kFirstMachine = 256;
/// The server's own files besides the outsiders that it holds: its database, its threads' and the players'.
constexpr int kServersOwnFiles = 200;

/// How long the outsiders' connections may take to be made, each at least once, before a player tries.
constexpr int kOpeningMilliseconds = 30000;

/// Connections that never send a byte, opened all at once in a process of their own, each opened again as soon as
/// the broker closes it, for as long as they live.
class Outsiders {
public:
    /// `count` connections from `machines` machines, from `firstMachine` on.
    Outsiders(int port, int count, int firstMachine, int machines) {
        // Made before the fork: the child allocates nothing.
        std::vector<int> sockets(size_t(count), -1);
        std::vector<char> made(size_t(count), 0);
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        process_ = fork();
        if (process_ == 0) Run(port, sockets, made, firstMachine, machines, ready[1]);
        close(ready[1]);
        // Where the broker waits for them, it may not take them all: a player then comes after they have had time.
        pollfd opened{.fd = ready[0], .events = POLLIN};
        poll(&opened, 1, kOpeningMilliseconds);
        close(ready[0]);
    }
    Outsiders(const Outsiders&) = delete;
    ~Outsiders() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

private:
    [[noreturn]] static void Run(int port, std::vector<int>& sockets, std::vector<char>& made, int firstMachine,
                                 int machines, int ready) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        RaiseFileLimit();
        const int events = epoll_create1(EPOLL_CLOEXEC);
        const auto open = [&](uint32_t i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
            from.sin_addr.s_addr = htonl(INADDR_LOOPBACK + uint32_t(firstMachine) + i % uint32_t(machines));
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            epoll_event wanted{.events = EPOLLIN | EPOLLRDHUP | (made[i] ? 0 : EPOLLOUT), .data = {.u32 = i}};
            if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 || errno == EINPROGRESS) &&
                epoll_ctl(events, EPOLL_CTL_ADD, socket, &wanted) == 0) {
                sockets[i] = socket;
            } else {
                close(socket);
            }
        };
        for (uint32_t i = 0; i < sockets.size(); ++i) open(i);
        size_t madeOnce = 0;
        for (epoll_event happened[256];;) {
            const int count = epoll_wait(events, happened, 256, -1);
            for (int k = 0; k < count; ++k) {
                const uint32_t i = happened[k].data.u32;
                if (!made[i] && ++madeOnce == sockets.size()) static_cast<void>(write(ready, "", 1));
                made[i] = 1;
                if (happened[k].events == EPOLLOUT) {
                    epoll_event closing{.events = EPOLLIN | EPOLLRDHUP, .data = {.u32 = i}};
                    epoll_ctl(events, EPOLL_CTL_MOD, sockets[i], &closing);
                    continue;
                }
                close(sockets[i]);
                open(i);
            }
        }
    }

    pid_t process_ = 0;
};

TEST(BrokerDoor, OutsidersWhoNeverLogInKeepNoPlayerOut) {
    RaiseFileLimit();
    const TempFolder folder;
    // Many from each machine, or each from a machine of its own, so that no address has more waiting than a player's.
    constexpr int kEach = kOutsiders / kOutsiderProcesses;
    const struct {
        const char* way;
        std::string options, certificate;
        int machinesEach;
    } cases[] = {
        {"plain", "", "", 100},
        {"TLS", SelfSignedTls(folder.path()), (folder / "chain.pem").string(), 100},
        {"plain, a machine each", "", "", kEach},
    };
    for (const auto& c : cases) {
        const TempFolder data;
        ServerProgram server(data.path(), c.options + " --with-broker --broker-port 0");
        {
            RawClient idle(server.brokerPort, !c.certificate.empty(), 30s);
            const auto start = steady_clock::now();
            EXPECT_EQ(idle.Receive(), "") << c.way;
            EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(kLoginSeconds) + 2s) << c.way;
        }

        std::vector<std::unique_ptr<Outsiders>> outsiders;
        for (int i = 0; i < kOutsiderProcesses; ++i) {
            outsiders.push_back(std::make_unique<Outsiders>(server.brokerPort, kEach,
                                                            kFirstMachine + i * c.machinesEach, c.machinesEach));
        }
        const auto start = steady_clock::now();
        RawMqttClient listener(server.brokerPort, "bob", "127.0.0.251", server.brokerPassword, c.certificate);
        RawMqttClient player(server.brokerPort, "pip", "127.0.0.250", server.brokerPassword, c.certificate);
        EXPECT_TRUE(player.Keep("chatdata/pip", "Anyone here?")) << c.way;
        const auto lines = listener.ReadAll("chatdata/+");
        EXPECT_TRUE(lines.contains("chatdata/pip") && lines.at("chatdata/pip").payload == "Anyone here?") << c.way;
        EXPECT_LT(steady_clock::now() - start, 10s) << c.way;
        EXPECT_LT(OpenFilesOf(server.process.id()), kWaitingInAll + kServersOwnFiles) << c.way;
    }
}

TEST(BrokerDoor, WhatOutsidersSendWritesNothingToTheLog) {
    constexpr int kTries = 1000;
    const TempFolder folder;
    const std::string tls = SelfSignedTls(folder.path());
    for (const bool secure : {false, true}) {
        const TempFolder data;
        ServerProgram server(data.path(), (secure ? tls : "") + " --with-broker --broker-port 0");
        const std::string before = server.process.Output();
        const std::string login = MqttConnect("outsider", "pip", "not the password");
        for (int i = 0; i < kTries; ++i) {
            RawClient outsider(server.brokerPort, secure);
            // Each hangs up without a word, and over TLS without closing its session.
            const std::string sent[] = {"", "GET / HTTP/1.1\r\n\r\n", login, login.substr(0, login.size() / 2)};
            outsider.Send(sent[i % std::size(sent)]);
        }
        EXPECT_EQ(ConnackReason(server.brokerPort, secure, "pip", "not the password"), 0x87) << secure;
        EXPECT_EQ(ConnackReason(server.brokerPort, secure, "pip", server.brokerPassword), 0) << secure;
        EXPECT_EQ(server.process.Output(), before) << secure;
    }
}

/// A CONNECT of that version, with a will or without, built field by field.
std::string Login(char version, bool will, std::string_view password) {
    const auto text = [](std::string_view value) {
        return std::string{char(value.size() >> 8), char(value.size())} + std::string(value);
    };
    const std::string properties = version == 5 ? std::string("\x05\x11\x00\x00\x00\x3c", 6) : "";
    const std::string willProperties = version == 5 ? std::string("\x02\x01\x01", 3) : "";
    const char flags = char(0xC2 | (will ? 0x04 : 0));
    std::string rest = text("MQTT") + std::string{version, flags, 0, 60} + properties + text("door-test");
    if (will) rest += willProperties + text("users/gone") + text("bye");
    rest += text("pip") + text(password);
    return char(0x10) + std::string(1, char(rest.size())) + rest;
}

TEST(BrokerDoor, PassesOnALoginOfEitherVersionWithAWillOrWithout) {
    const TempFolder data;
    ServerProgram server(data.path(), "--with-broker --broker-port 0");
    const struct {
        char version;
        bool will;
        int accepted, refused;
    } cases[] = {{5, false, 0, 0x87}, {5, true, 0, 0x87}, {4, false, 0, 5}, {4, true, 0, 5}};
    for (const auto& c : cases) {
        for (const bool right : {true, false}) {
            RawClient client(server.brokerPort, false);
            client.Send(Login(c.version, c.will, right ? server.brokerPassword : "wrong"));
            const std::string answer = client.Receive(4);
            ASSERT_EQ(answer.size(), 4u) << int(c.version) << c.will << right;
            EXPECT_EQ(int(uint8_t(answer[3])), right ? c.accepted : c.refused) << int(c.version) << c.will << right;
        }
    }
}

}  // namespace
}  // namespace gf
