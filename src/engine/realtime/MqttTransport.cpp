/*
 * Carries realtime messages to and from an MQTT 5 broker on a thread of its own. The owner's calls
 * only fill queues under a mutex. The thread runs Connection::Run, which dials, lets Converse turn
 * the library's loop and flush the queues, and dials again after a break. What the broker answers
 * reaches the library's callbacks, which turn it into events for TakeEvents. A message stays in
 * the outbox until it is confirmed, so a broken connection leads to repeats and not to losses, up
 * to the outbox's limit.
 */
#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/realtime/RealtimeTransport.h"

namespace gf {
namespace {

using namespace std::chrono_literals;
using Message = RealtimeTransport::Message;
using Event = RealtimeTransport::Event;
using TimePoint = std::chrono::steady_clock::time_point;

constexpr int kPlainPort = 1883, kSecurePort = 8883, kLastPort = 65535;
// The broker may deliver such a message more than once, so receivers have to cope with repeats.
constexpr int kAtLeastOnce = 1;
constexpr int kKeepAliveSeconds = 20;
/// For this long after a connection breaks, the broker saves up what the client misses.
constexpr int kGraceSeconds = 60;
// The longest that one turn of the loop waits for the network, and so about how long a newly
// queued message lies unsent on a quiet connection.
constexpr int kTurnMilliseconds = 10;
constexpr auto kFirstRetry = 250ms, kSlowestRetry = 4000ms, kFarewell = 200ms;
/// Before a message that the broker refused is sent again.
constexpr auto kRefusedRetry = 5s;
/// Beyond this many unconfirmed messages, the oldest are given up.
constexpr size_t kLongestOutbox = 1000;

struct Endpoint {
    std::string host;
    int port = 0;
    bool secure = false;
};

std::optional<Endpoint> ParseAddress(std::string_view address) {
    const bool secure = address.starts_with("mqtts://");
    if (!secure && !address.starts_with("mqtt://")) return std::nullopt;
    std::string_view host = address.substr(address.find("//") + 2);
    int port = secure ? kSecurePort : kPlainPort;
    // In a bare "[::1]" the last colon is part of the address, which the closing bracket gives
    // away.
    if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        // A port that cannot be read becomes 0, which the range check below turns down.
        port = ParseInt(host.substr(colon + 1)).value_or(0);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.empty() || Contains(host, "/") || port < 1 || port > kLastPort) return std::nullopt;
    return Endpoint{std::string(host), port, secure};
}

/// A list of at most one property: a time, unless that is 0.
class Expiry {
public:
    Expiry(mqtt5_property kind, int seconds) {
        // Without a property the list stays null, which the library takes as no properties at all.
        if (seconds > 0) mosquitto_property_add_int32(&list_, kind, seconds);
    }
    // A copy would free the same list a second time.
    Expiry(const Expiry&) = delete;
    ~Expiry() { mosquitto_property_free_all(&list_); }
    const mosquitto_property* list() const { return list_; }

private:
    mosquitto_property* list_ = nullptr;
};

/// The library is used by the thread that runs Run, and by no other. The two threads meet under the mutex.
class Connection {
public:
    Connection(RealtimeOptions options, Endpoint endpoint)
        : options_(std::move(options)), endpoint_(std::move(endpoint)) {}

    void Publish(Message message) {
        const std::lock_guard lock(mutex_);
        // One that the broker refused and that waits to be sent again would come after this one, and replace it.
        std::erase_if(outbox_, [&](const Outgoing& waiting) {
            // An id of 0 with a time set is the mark of a refused message; one that was never sent
            // has no time yet.
            return waiting.id == 0 && waiting.notBefore != TimePoint() && waiting.message.topic == message.topic;
        });
        if (outbox_.size() == kLongestOutbox) outbox_.pop_front();
        outbox_.push_back({std::move(message)});
    }

    void SetSubscribed(const std::string& filter, bool wanted) {
        const std::lock_guard lock(mutex_);
        // Changes are kept in the order of the calls, so subscribing and then unsubscribing the
        // same filter ends unsubscribed. They wait here until a connection is accepted.
        changes_.push_back({filter, wanted});
    }

    std::vector<Event> TakeEvents() {
        const std::lock_guard lock(mutex_);
        return std::exchange(events_, {});
    }

    /// False when Run has not ended in good time: nothing interrupts a dial to a host that does not answer.
    bool Stop() {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
        // The wait lets go of the mutex, which Run needs in order to see the flag and finish.
        return changed_.wait_for(lock, kFarewell, [this] { return ended_; });
    }

    void Run() {
        std::unique_lock lock(mutex_);
        // While no dial is accepted, the pauses are 250, 500, 1000, 2000 and then 4000 ms each
        // time. An accepted connection sets the pause back to 250 ms.
        for (auto pause = kFirstRetry; !stopping_; pause = std::min(pause * 2, kSlowestRetry)) {
            // Ids count only for the client that gave them out, and Converse makes a new client.
            // With 0, Flush sends everything unconfirmed again.
            for (Outgoing& unconfirmed : outbox_) unconfirmed.id = 0;
            subscribing_.clear();
            // Dialling can block for long, and the callbacks take this mutex themselves, so it
            // must not be held here.
            lock.unlock();
            Converse();
            lock.lock();
            if (std::exchange(accepted_, false)) pause = kFirstRetry;
            changed_.wait_for(lock, pause, [this] { return stopping_; });
        }
        ended_ = true;
        changed_.notify_all();
    }

private:
    struct Outgoing {
        Message message;
        /// 0 until it has been sent on this connection.
        int id = 0;
        /// Not sent before then, once the broker has refused it.
        TimePoint notBefore;
    };
    struct Change {
        std::string filter;
        bool wanted = false;
    };

    /// One connection, from the dial until it breaks or is stopped.
    void Converse() {
        // The false asks the broker to go on with the earlier session of this client id, which is
        // how messages missed within the grace period still arrive.
        const std::unique_ptr<mosquitto, decltype(&mosquitto_destroy)> client(
            mosquitto_new(clientId_.c_str(), false, this), mosquitto_destroy);
        if (!client || !Dial(client.get())) return;
        // The callbacks run inside this call and lock the mutex, so the lock is taken only after
        // it.
        while (mosquitto_loop(client.get(), kTurnMilliseconds, 1) == MOSQ_ERR_SUCCESS) {
            const std::lock_guard lock(mutex_);
            // Nothing is sent before the broker has accepted the connection. A stop is looked at
            // afterwards, so what was queued before it is still handed to the library.
            if (accepted_) Flush(client.get());
            if (!stopping_) continue;
            mosquitto_disconnect(client.get());
            return;
        }
    }

    bool Dial(mosquitto* client) {
        // The options, callbacks and TLS have to be in place before the connect call at the end,
        // which already sends the first packet.
        mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
        mosquitto_int_option(client, MOSQ_OPT_TCP_NODELAY, 1);
        mosquitto_username_pw_set(client, options_.user.c_str(),
                                  options_.password.empty() ? nullptr : options_.password.c_str());
        mosquitto_connect_callback_set(client, OnAnswered);
        mosquitto_message_callback_set(client, OnMessage);
        mosquitto_publish_v5_callback_set(client, OnConfirmed);
        mosquitto_subscribe_v5_callback_set(client, OnSubscribed);
        if (endpoint_.secure && !UseTls(client)) return false;
        const Expiry grace(MQTT_PROP_SESSION_EXPIRY_INTERVAL, kGraceSeconds);
        // Success means only that the broker was reached. Whether it accepts the client is told to
        // OnAnswered later.
        return mosquitto_connect_bind_v5(client, endpoint_.host.c_str(), endpoint_.port, kKeepAliveSeconds, nullptr,
                                         grace.list()) == MOSQ_ERR_SUCCESS;
    }

    bool UseTls(mosquitto* client) const {
        // Without a certificate file of its own, the connection relies on the authorities that the
        // operating system knows.
        const int result = options_.certificate.empty() ? mosquitto_int_option(client, MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                                                        : mosquitto_tls_set(client, options_.certificate.c_str(),
                                                                            nullptr, nullptr, nullptr, nullptr);
        return result == MOSQ_ERR_SUCCESS;
    }

    /// Subscriptions go first, so that a message published after one is sure to find it.
    void Flush(mosquitto* client) {
        for (const Change& change : std::exchange(changes_, {})) {
            if (change.wanted) {
                int id = 0;
                mosquitto_subscribe(client, &id, change.filter.c_str(), kAtLeastOnce);
                // The answer can only be handled in a later turn of the loop on this same thread,
                // so the id is noted in time.
                subscribing_[id] = change.filter;
            } else {
                mosquitto_unsubscribe(client, nullptr, change.filter.c_str());
            }
        }
        const auto now = std::chrono::steady_clock::now();
        // A message that was sent stays in the outbox under its new id until OnConfirmed removes
        // it. Only one that can never be sent is erased here.
        std::erase_if(outbox_,
                      [&](Outgoing& next) { return next.id == 0 && now >= next.notBefore && !Send(client, next); });
    }

    /// False for a message that no later attempt could send either.
    static bool Send(mosquitto* client, Outgoing& next) {
        const Message& message = next.message;
        const Expiry lifetime(MQTT_PROP_MESSAGE_EXPIRY_INTERVAL, message.lifetimeSeconds);
        const int result =
            mosquitto_publish_v5(client, &next.id, message.topic.c_str(), static_cast<int>(message.payload.size()),
                                 message.payload.data(), kAtLeastOnce, message.retained, lifetime.list());
        // After other failures the message is kept, and Run clears its id for the next connection.
        return result != MOSQ_ERR_OVERSIZE_PACKET && result != MOSQ_ERR_INVAL && result != MOSQ_ERR_MALFORMED_UTF8;
    }

    /// The library hands on the reason of an MQTT 5 answer, and turns an older broker's refusal of the version into
    /// that of MQTT 5.
    static void OnAnswered(mosquitto*, void* context, int reason) {
        Connection& self = *static_cast<Connection*>(context);
        const std::lock_guard lock(self.mutex_);
        // Other reasons give no event: the connection ends and Run simply tries again.
        if (reason == MQTT_RC_SUCCESS) {
            self.accepted_ = true;
            self.events_.push_back({.connected = true});
        } else if (reason == MQTT_RC_BAD_USERNAME_OR_PASSWORD || reason == MQTT_RC_NOT_AUTHORIZED) {
            self.events_.push_back({.refusal = BrokerRefusal::Password});
        } else if (reason == MQTT_RC_UNSUPPORTED_PROTOCOL_VERSION) {
            self.events_.push_back({.refusal = BrokerRefusal::ProtocolVersion});
        }
    }

    static void OnMessage(mosquitto*, void* context, const mosquitto_message* received) {
        Connection& self = *static_cast<Connection*>(context);
        const char* bytes = static_cast<const char*>(received->payload);
        const std::lock_guard lock(self.mutex_);
        // The bytes are copied because the library frees the message after the callback. An empty
        // payload gives an empty string.
        self.events_.push_back({.message = {received->topic, std::string(bytes, bytes + received->payloadlen)}});
    }

    /// A refusal is no confirmation: the message waits to be sent again.
    static void OnConfirmed(mosquitto*, void* context, int id, int reason, const mosquitto_property*) {
        Connection& self = *static_cast<Connection*>(context);
        const std::lock_guard lock(self.mutex_);
        const auto sent = std::ranges::find(self.outbox_, id, &Outgoing::id);
        // Publish may have pushed it out of a full outbox in the meantime.
        if (sent == self.outbox_.end()) return;
        // Sending this one again would put an old value over the newer one of the same topic.
        const bool replaced = std::any_of(std::next(sent), self.outbox_.end(), [&](const Outgoing& later) {
            return later.message.topic == sent->message.topic;
        });
        // In MQTT 5 the reasons from 128 up are failures. Lower ones, such as 16 for a message
        // without subscribers, count as confirmed.
        if (reason < MQTT_RC_UNSPECIFIED || replaced) {
            self.outbox_.erase(sent);
            return;
        }
        self.events_.push_back({.refusedWrite = sent->message.topic});
        // Both fields together make Flush pass it over until the time has come, and let Publish
        // recognise it as refused.
        sent->id = 0;
        sent->notBefore = std::chrono::steady_clock::now() + kRefusedRetry;
    }

    static void OnSubscribed(mosquitto*, void* context, int id, int count, const int* granted,
                             const mosquitto_property*) {
        Connection& self = *static_cast<Connection*>(context);
        const std::lock_guard lock(self.mutex_);
        const auto filter = self.subscribing_.find(id);
        if (filter == self.subscribing_.end()) return;
        // Each request names one filter, so the first entry is its answer: 0 to 2 is the granted
        // quality of service, 128 or more a refusal.
        if (count > 0 && granted[0] >= MQTT_RC_UNSPECIFIED) self.events_.push_back({.refusedRead = filter->second});
        self.subscribing_.erase(filter);
    }

    const RealtimeOptions options_;
    const Endpoint endpoint_;
    // Stays the same across reconnects, for otherwise the broker could not find the session again.
    const std::string clientId_ = NewGuid();

    // Guards all the members below, which both threads use. The constants above need no lock.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Outgoing> outbox_;
    std::vector<Change> changes_;
    /// Subscriptions that the broker has not answered yet, by their message.
    std::map<int, std::string> subscribing_;
    std::vector<Event> events_;
    bool accepted_ = false, stopping_ = false, ended_ = false;
};

class MqttTransport : public RealtimeTransport {
public:
    MqttTransport(const RealtimeOptions& options, const Endpoint& endpoint)
        : connection_(std::make_shared<Connection>(options, endpoint)), thread_(&Connection::Run, connection_) {}
    // A detached thread may outlast the transport. It holds its own share of the connection, so
    // Run can still finish.
    ~MqttTransport() override { connection_->Stop() ? thread_.join() : thread_.detach(); }

    void Publish(Message message) override { connection_->Publish(std::move(message)); }
    void Subscribe(const std::string& filter) override { connection_->SetSubscribed(filter, true); }
    void Unsubscribe(const std::string& filter) override { connection_->SetSubscribed(filter, false); }
    std::vector<Event> TakeEvents() override { return connection_->TakeEvents(); }

private:
    // Declared before the thread, because the thread is started with a copy of it.
    std::shared_ptr<Connection> connection_;
    std::thread thread_;
};

}  // namespace

bool IsBrokerAddress(const std::string& address) { return ParseAddress(address).has_value(); }

std::unique_ptr<RealtimeTransport> MakeMqttTransport(const RealtimeOptions& options) {
    const std::optional<Endpoint> endpoint = ParseAddress(options.address);
    if (!endpoint) throw std::invalid_argument("'" + options.address + "' is no broker's address");
    static std::once_flag initialised;
    // The library wants to be initialised once in the process, before its first client is made.
    std::call_once(initialised, mosquitto_lib_init);
    return std::make_unique<MqttTransport>(options, *endpoint);
}

}  // namespace gf
