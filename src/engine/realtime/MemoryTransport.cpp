/*
 * Passes messages between transports inside one process, without a network. The transports share a
 * broker, which holds the retained messages and the set of living clients. Publish puts a message
 * straight into the event queue of each client with a matching filter, and the client fetches it
 * with TakeEvents.
 */
#include <map>
#include <set>

#include "engine/FreshStart.h"
#include "engine/object/Clock.h"
#include "engine/realtime/RealtimeTransport.h"

namespace gf {
namespace {

class MemoryTransport : public RealtimeTransport {
public:
    MemoryTransport() { broker_->clients.insert(this); }
    ~MemoryTransport() override { broker_->clients.erase(this); }

    void Publish(Message message) override {
        if (message.retained) broker_->retained[message.topic] = {message, Clock::RealTime()};
        // An empty retained message deletes the record, yet it is still delivered below, so that
        // subscribers learn of the deletion.
        if (message.retained && message.payload.empty()) broker_->retained.erase(message.topic);
        // The sender is among the clients and hears its own messages if it subscribed to them.
        for (MemoryTransport* client : broker_->clients) {
            if (client->filters_.contains(message.topic) || client->filters_.contains(SiblingsOf(message.topic)))
                client->events_.push_back({.message = message});
        }
    }

    void Subscribe(const std::string& filter) override {
        filters_.insert(filter);
        for (const auto& [topic, kept] : broker_->retained) {
            if ((topic == filter || SiblingsOf(topic) == filter) && !kept.HasExpired())
                events_.push_back({.message = kept.message});
        }
    }

    void Unsubscribe(const std::string& filter) override { filters_.erase(filter); }
    std::vector<Event> TakeEvents() override { return std::exchange(events_, {}); }

private:
    struct Kept {
        Message message;
        double since = 0;

        bool HasExpired() const {
            // A lifetime of 0 never runs out.
            return message.lifetimeSeconds > 0 && Clock::RealTime() - since >= message.lifetimeSeconds;
        }
    };
    struct Broker {
        std::map<std::string, Kept> retained;
        std::set<MemoryTransport*> clients;
    };

    static std::shared_ptr<Broker>& TheBroker() {
        static auto broker = std::make_shared<Broker>();
        return broker;
    }

public:
    /// Transports made from now on meet in an empty broker.
    static void ForgetRecords() { TheBroker() = std::make_shared<Broker>(); }

private:
    // Held by each transport, so older ones keep their broker after ForgetRecords.
    std::shared_ptr<Broker> broker_ = TheBroker();
    std::set<std::string> filters_;
    // There is nothing to dial, so the connection is reported with the first TakeEvents.
    std::vector<Event> events_{{.connected = true}};
};

const KeptForGood kept(&MemoryTransport::ForgetRecords);

}  // namespace

std::unique_ptr<RealtimeTransport> MakeMemoryTransport() { return std::make_unique<MemoryTransport>(); }

}  // namespace gf
