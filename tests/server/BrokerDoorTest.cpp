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

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "broker/RecordBounds.h"
#include "support/PrivateNetwork.h"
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

/// Connections that send nothing but their greeting, opened all at once in a process of their own, each opened again
/// as soon as the broker closes it, for as long as they live. What the broker sends them they read and forget.
class Outsiders {
public:
    /// `count` connections from `machines` machines, from `firstMachine` on, each of which sends `greeting` once.
    Outsiders(int port, int count, int firstMachine, int machines, std::string greeting = "") {
        // Made before the fork: the child allocates nothing.
        std::vector<int> sockets(size_t(count), -1);
        std::vector<char> made(size_t(count), 0);
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        process_ = fork();
        if (process_ == 0) Run(port, sockets, made, greeting, firstMachine, machines, ready[1]);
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
    [[noreturn]] static void Run(int port, std::vector<int>& sockets, std::vector<char>& made,
                                 const std::string& greeting, int firstMachine, int machines, int ready) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        RaiseFileLimit();
        const int events = epoll_create1(EPOLL_CLOEXEC);
        const auto open = [&](uint32_t i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
            from.sin_addr.s_addr = htonl(INADDR_LOOPBACK + uint32_t(firstMachine) + i % uint32_t(machines));
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool awaitOpening = !made[i] || !greeting.empty();
            epoll_event wanted{.events = EPOLLIN | EPOLLRDHUP | (awaitOpening ? EPOLLOUT : 0), .data = {.u32 = i}};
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
                    static_cast<void>(send(sockets[i], greeting.data(), greeting.size(), MSG_NOSIGNAL));
                    epoll_event closing{.events = EPOLLIN | EPOLLRDHUP, .data = {.u32 = i}};
                    epoll_ctl(events, EPOLL_CTL_MOD, sockets[i], &closing);
                    continue;
                }
                char answer[4096];
                if (happened[k].events == EPOLLIN && read(sockets[i], answer, sizeof answer) > 0) continue;
                close(sockets[i]);
                open(i);
            }
        }
    }

    pid_t process_ = 0;
};

/// The first flight of a TLS client: what one sends that opens a handshake and never finishes it.
std::string ClientHello() {
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    BIO* sent = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), sent);
    SSL_connect(tls.get());  // Which waits for the server's answer.
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(sent, &bytes);
    return {bytes, size_t(size)};
}

/// A socket that connects to the broker from that address, without waiting for the connection.
int ConnectFrom(const sockaddr_storage& from, int port) {
    sockaddr_storage to = from;
    if (from.ss_family == AF_INET6) {
        auto& six = reinterpret_cast<sockaddr_in6&>(to);
        six.sin6_addr = in6addr_loopback;
        six.sin6_port = htons(uint16_t(port));
    } else {
        auto& four = reinterpret_cast<sockaddr_in&>(to);
        four.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        four.sin_port = htons(uint16_t(port));
    }
    const socklen_t size = from.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    const int socket = ::socket(from.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // An IPv6 address that a route makes local is bound only so.
    const int yes = 1;
    setsockopt(socket, SOL_IP, IP_FREEBIND, &yes, sizeof yes);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&from), size) != 0 ||
        (connect(socket, reinterpret_cast<const sockaddr*>(&to), size) != 0 && errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

sockaddr_storage Address(const std::string& text) {
    sockaddr_storage address{};
    if (text.find(':') != std::string::npos) {
        auto& six = reinterpret_cast<sockaddr_in6&>(address);
        six.sin6_family = AF_INET6;
        inet_pton(AF_INET6, text.c_str(), &six.sin6_addr);
    } else {
        auto& four = reinterpret_cast<sockaddr_in&>(address);
        four.sin_family = AF_INET;
        inet_pton(AF_INET, text.c_str(), &four.sin_addr);
    }
    return address;
}

sockaddr_storage Player(int i) { return Address(fmt::format("127.2.{}.{}", i / 250, i % 250 + 1)); }

/// Logs in `count` times with the password, `atOnce` at a time, each from an address of its own from the `first` of
/// the players' on, and counts the logins that the broker welcomed.
int Welcomed(int port, const std::string& password, int count, int atOnce, int first) {
    const int events = epoll_create1(EPOLL_CLOEXEC);
    std::vector<int> sockets(size_t(count), -1);
    std::vector<std::string> answers{size_t(count)};
    int begun = 0, ended = 0, welcomed = 0;
    const auto begin = [&] {
        const int i = begun++;
        sockets[size_t(i)] = ConnectFrom(Player(first + i), port);
        epoll_event wanted{.events = EPOLLOUT, .data = {.u32 = uint32_t(i)}};
        if (sockets[size_t(i)] < 0 || epoll_ctl(events, EPOLL_CTL_ADD, sockets[size_t(i)], &wanted) != 0) ++ended;
    };
    const auto end = [&](int i) {
        const std::string& answer = answers[size_t(i)];
        welcomed += answer.size() >= 4 && answer[0] == '\x20' && answer[3] == 0;
        close(sockets[size_t(i)]);
        ++ended;
        if (begun < count) begin();
    };
    while (begun < std::min(atOnce, count)) begin();
    for (const auto stop = steady_clock::now() + 120s; ended < count && steady_clock::now() < stop;) {
        epoll_event happened[64];
        const int ready = epoll_wait(events, happened, 64, 100);
        for (int k = 0; k < ready; ++k) {
            const int i = int(happened[k].data.u32), socket = sockets[size_t(i)];
            if (happened[k].events == EPOLLOUT) {
                const std::string name = fmt::format("player{}", first + i);
                const std::string login = MqttConnect(name, name, password);
                epoll_event answer{.events = EPOLLIN | EPOLLRDHUP, .data = {.u32 = uint32_t(i)}};
                if (send(socket, login.data(), login.size(), MSG_NOSIGNAL) != ssize_t(login.size()) ||
                    epoll_ctl(events, EPOLL_CTL_MOD, socket, &answer) != 0)
                    end(i);
                continue;
            }
            char bytes[64];
            const ssize_t size = read(socket, bytes, sizeof bytes);
            if (size > 0) answers[size_t(i)].append(bytes, size_t(size));
            if (size <= 0 || answers[size_t(i)].size() >= 4) end(i);
        }
    }
    close(events);
    return welcomed;
}

TEST(BrokerDoor, AnswersEveryLoginWithThePassword) {
    RaiseFileLimit();
    constexpr int kAlone = 3000, kBesideOutsiders = 600, kAtOnce = 50;
    constexpr int kOutsiderMachines = 32;
    const TempFolder data;
    ServerProgram server(data.path(), "--with-broker --broker-port 0");
    EXPECT_EQ(Welcomed(server.brokerPort, server.brokerPassword, kAlone, kAtOnce, 0), kAlone);
    // Each refused at once, and back at once.
    const Outsiders wrong(server.brokerPort, kOutsiderMachines * kWaitingPerAddress, kFirstMachine, kOutsiderMachines,
                          MqttConnect("outsider", "pip", "not the password"));
    EXPECT_EQ(Welcomed(server.brokerPort, server.brokerPassword, kBesideOutsiders, kAtOnce, kAlone), kBesideOutsiders);
}

TEST(BrokerDoor, HoldsForEachIpv6HomeLineWhatItHoldsForOneIpv4Address) {
    constexpr int kEach = 100;
    std::optional<PrivateNetwork> network;
    try {
        network.emplace(0);
    } catch (const std::exception& error) {
        GTEST_SKIP() << "No network namespace can be made here (" << error.what() << "), nor so a /64 of its own";
    }
    // Every address of that /64 is this machine's, as a home line's are its router's.
    ASSERT_EQ(Process("ip -6 route add local fd00:64:0:1::/64 dev lo").ExitCode(), 0);
    const TempFolder data;
    ServerProgram server(data.path(), "--host :: --with-broker --broker-port 0");
    const struct {
        const char* from;
        int held;
    } cases[] = {{"fd00:64:0:1::{}", kWaitingPerAddress}, {"127.0.3.{}", kEach}};
    for (const auto& c : cases) {
        std::vector<int> sockets;
        for (int i = 1; i <= kEach; ++i)
            sockets.push_back(ConnectFrom(Address(fmt::format(fmt::runtime(c.from), i)), server.brokerPort));
        ASSERT_EQ(std::ranges::count(sockets, -1), 0) << c.from;
        const auto Open = [&] {
            return std::ranges::count_if(sockets, [](int socket) {
                char byte = 0;
                return recv(socket, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
            });
        };
        // A second for the door to take them all, and on a busy machine longer, well within their time to log in.
        const auto start = steady_clock::now();
        while (steady_clock::now() - start < 1s || (Open() > c.held && steady_clock::now() - start < 4s))
            std::this_thread::sleep_for(50ms);
        EXPECT_EQ(Open(), c.held) << c.from;
        for (const int socket : sockets) close(socket);
    }
}

/// How long a chat line takes, at the median, from one player's sending to the other's reading.
std::chrono::microseconds MedianChat(RawMqttClient& from, RawMqttClient& to, int lines) {
    std::vector<steady_clock::duration> times;
    for (int i = 0; i < lines; ++i) {
        const std::string line = fmt::format("line {}", i);
        const auto start = steady_clock::now();
        from.Keep("chatdata/pip", line);
        const auto read = to.ReadAll("chatdata/pip");
        EXPECT_TRUE(read.contains("chatdata/pip") && read.at("chatdata/pip").payload == line);
        times.push_back(steady_clock::now() - start);
    }
    std::ranges::nth_element(times, times.begin() + lines / 2);
    return std::chrono::duration_cast<std::chrono::microseconds>(times[size_t(lines / 2)]);
}

TEST(BrokerDoor, HandshakesThatNeverEndHoldUpNoPlayer) {
    RaiseFileLimit();
    constexpr int kLines = 20, kOutsiderMachines = 32;
    const TempFolder folder, data;
    // Each handshake costs a few milliseconds of the server's work.
    const std::string tls = SelfSignedTls(folder.path(), "rsa:4096"), certificate = (folder / "chain.pem").string();
    ServerProgram server(data.path(), tls + " --with-broker --broker-port 0");
    RawMqttClient pip(server.brokerPort, "pip", "127.0.0.250", server.brokerPassword, certificate);
    RawMqttClient bob(server.brokerPort, "bob", "127.0.0.251", server.brokerPassword, certificate);
    const auto calm = MedianChat(pip, bob, kLines);
    const Outsiders handshakes(server.brokerPort, kOutsiderMachines * kWaitingPerAddress, kFirstMachine,
                               kOutsiderMachines, ClientHello());
    const auto attacked = MedianChat(pip, bob, kLines);
    EXPECT_LT(attacked, 100ms) << "and " << calm.count() << " µs without outsiders";
    const auto start = steady_clock::now();
    RawMqttClient newcomer(server.brokerPort, "tam", "127.0.0.252", server.brokerPassword, certificate);
    const auto loggedIn = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start);
    EXPECT_LT(loggedIn, 1500ms);
    EXPECT_TRUE(newcomer.Keep("chatdata/tam", "Hello"));
    std::cout << "Chat at the median: " << calm.count() << " µs alone, " << attacked.count()
              << " µs beside outsiders; a newcomer in within " << loggedIn.count() << " ms\n";
}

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

/// A CONNECT of that version, with a will or without, and with the user name or without, built field by field.
std::string Login(char version, bool will, std::string_view password, bool user = true) {
    const auto text = [](std::string_view value) {
        return std::string{char(value.size() >> 8), char(value.size())} + std::string(value);
    };
    const std::string properties = version == 5 ? std::string("\x05\x11\x00\x00\x00\x3c", 6) : "";
    const std::string willProperties = version == 5 ? std::string("\x02\x01\x01", 3) : "";
    const char flags = char(0x42 | (user ? 0x80 : 0) | (will ? 0x04 : 0));
    std::string rest = text(version == 3 ? "MQIsdp" : "MQTT") + std::string{version, flags, 0, 60} + properties +
                       text("door-test \u2603");
    if (will) rest += willProperties + text("users/gone") + text("bye");
    if (user) rest += text("pip");
    rest += text(password);
    return char(0x10) + std::string(1, char(rest.size())) + rest;
}

TEST(BrokerDoor, ClosesUnansweredALoginThatTheBrokerWouldWriteAbout) {
    constexpr int kTries = 200;
    const TempFolder data;
    ServerProgram server(data.path(), "--with-broker --broker-port 0");
    const std::string before = server.process.Output();
    // Before version 5 a password needs a user name, and the broker names in its log the client of one without.
    const struct {
        char version;
        bool will, user;
        std::string answer;
    } cases[] = {
        {3, false, false, ""},
        {4, false, false, ""},
        {4, true, false, ""},
        {5, false, false, std::string("\x20\x03\x00\x87", 4)},
        {4, false, true, std::string("\x20\x02\x00\x05", 4)},
    };
    for (int i = 0; i < kTries; ++i) {
        const auto& c = cases[size_t(i) % std::size(cases)];
        RawClient outsider(server.brokerPort, false);
        outsider.Send(Login(c.version, c.will, "not the password", c.user));
        EXPECT_EQ(outsider.Receive(4), c.answer) << int(c.version) << c.will << c.user;
    }
    EXPECT_EQ(ConnackReason(server.brokerPort, false, "pip", server.brokerPassword), 0);
    EXPECT_EQ(server.process.Output(), before);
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
