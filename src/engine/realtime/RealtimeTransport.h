#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

namespace gf {

struct RealtimeOptions {
    /// "mqtt://host[:port]" or "mqtts://host[:port]". Empty keeps the records in this process.
    std::string address;
    /// A broker takes writes only under this key.
    std::string user;
    /// What the broker asks of everyone; empty sends none.
    std::string password;
    /// Trusted in place of the system's, for a broker that signs its own.
    Path certificate;
};

/// Why a broker turned a connection away, when waiting will not mend it.
enum class BrokerRefusal { None, Password, ProtocolVersion };

/// A way to a broker, which passes messages to whoever has subscribed to their topic. No call blocks.
class RealtimeTransport {
public:
    struct Message {
        std::string topic, payload;
        /// The broker keeps it for later subscribers, in place of the topic's last. An empty one clears the topic.
        bool retained = false;
        /// How long it is kept; 0 for ever.
        int lifetimeSeconds = 0;
    };
    struct Event {
        /// A connection has been made, and whatever is still wanted must be subscribed to again.
        bool connected = false;
        /// The broker answered, and turned the connection away. It is asked again all the same.
        BrokerRefusal refusal = BrokerRefusal::None;
        Message message;
        /// The broker would not take the message of this topic, as when it holds all the records that it may: it is
        /// sent again a little later, unless a newer one of the topic replaces it.
        std::string refusedWrite;
        /// The broker would not send what this filter takes.
        std::string refusedRead;
    };

    virtual ~RealtimeTransport() = default;

    /// Messages arrive in order and at least once. Without a connection they wait for one.
    virtual void Publish(Message message) = 0;
    /// The retained messages come first. `filter` is a topic, whose last level may be "+" for any.
    virtual void Subscribe(const std::string& filter) = 0;
    virtual void Unsubscribe(const std::string& filter) = 0;
    /// What has happened since the last call.
    virtual std::vector<Event> TakeEvents() = 0;

    /// The filter that takes this topic and its siblings.
    static std::string SiblingsOf(std::string_view topic) {
        return std::string(topic.substr(0, topic.rfind('/') + 1)) + '+';
    }
};

/// All of these within a process share one broker.
std::unique_ptr<RealtimeTransport> MakeMemoryTransport();

bool IsBrokerAddress(const std::string& address);
/// Connects, and reconnects, on a thread of its own. Throws std::invalid_argument for what is no broker's address.
std::unique_ptr<RealtimeTransport> MakeMqttTransport(const RealtimeOptions& options);

}  // namespace gf
