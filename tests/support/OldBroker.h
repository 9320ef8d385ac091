#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>

namespace gf {

/// Answers every connection as a broker that does not speak MQTT 5 would, and hangs up.
class OldBroker {
public:
    explicit OldBroker(std::string answer) : answer_(std::move(answer)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener_, SOMAXCONN);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }
    OldBroker(const OldBroker&) = delete;
    ~OldBroker() {
        thread_.request_stop();
        thread_.join();
        close(listener_);
    }

    std::string Address() const { return fmt::format("mqtt://127.0.0.1:{}", port_); }
    int connections() const { return connections_; }

private:
    void Serve(const std::stop_token& stop) {
        pollfd waiting{.fd = listener_, .events = POLLIN};
        while (!stop.stop_requested()) {
            if (poll(&waiting, 1, kTurnMilliseconds) != 1) continue;
            const int client = accept(listener_, nullptr, nullptr);
            std::array<char, 256> connect{};
            if (read(client, connect.data(), connect.size()) > 0)
                static_cast<void>(write(client, answer_.data(), answer_.size()));
            close(client);
            ++connections_;
        }
    }

    static constexpr int kTurnMilliseconds = 50;
    const std::string answer_;
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), port_ = 0;
    std::atomic<int> connections_ = 0;
    std::jthread thread_;
};

/// How such a broker refuses: in the form of the older protocol, and in that of MQTT 5.
inline const std::string kOlderRefusal("\x20\x02\x00\x01", 4), kMqtt5Refusal("\x20\x03\x00\x84\x00", 5);

}  // namespace gf
