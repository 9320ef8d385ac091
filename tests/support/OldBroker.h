#pragma once

#include <array>
#include <atomic>
#include <string>
#include <thread>

#include "support/LoopbackListener.h"

namespace gf {

/// Answers every connection as a broker that does not speak MQTT 5 would, and hangs up.
class OldBroker {
public:
    explicit OldBroker(std::string answer)
        : answer_(std::move(answer)), thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

    std::string Address() const { return listener_.Address(); }
    int connections() const { return connections_; }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const int client = listener_.Accept(kTurnMilliseconds);
            if (client < 0) continue;
            std::array<char, 256> connect{};
            if (read(client, connect.data(), connect.size()) > 0)
                static_cast<void>(write(client, answer_.data(), answer_.size()));
            close(client);
            ++connections_;
        }
    }

    static constexpr int kTurnMilliseconds = 50;
    const std::string answer_;
    const LoopbackListener listener_;
    std::atomic<int> connections_ = 0;
    /// Stopped and joined before the listener closes.
    std::jthread thread_;
};

/// How such a broker refuses: in the form of the older protocol, and in that of MQTT 5.
inline const std::string kOlderRefusal("\x20\x02\x00\x01", 4), kMqtt5Refusal("\x20\x03\x00\x84\x00", 5);

}  // namespace gf
