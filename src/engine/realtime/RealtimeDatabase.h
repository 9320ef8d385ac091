#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/realtime/RealtimeTransport.h"

namespace gf {

struct RealtimeRecord {
    /// The last level of its path.
    std::string key;
    /// As its writer sent it, so it may be anything.
    std::string json;
};

/// The records directly below a path, in the order of their keys.
struct RealtimeQuery {
    std::string path;
    /// When set, only the records whose member of this name is an integer from `startAt` up, in the order of that.
    std::string orderBy;
    int64_t startAt = 0;
};

/// Listens for as long as it is kept.
using RealtimeListener = std::shared_ptr<void>;

/// A tree of JSON records that many clients write and watch. It is usable at once, with or without a connection.
/// For the main thread only. Callbacks run inside PollAll, never inside the call that asked for them.
///
/// A path is keys joined by "/". Any other throws std::invalid_argument.
class RealtimeDatabase {
public:
    using Handler = std::function<void(const RealtimeRecord&)>;
    /// None when the read failed.
    using Reader = std::function<void(const std::optional<std::vector<RealtimeRecord>>&)>;
    using RefusalHandler = std::function<void(BrokerRefusal)>;

    static constexpr double kReadSeconds = 10;
    /// How long a broker keeps a record that is to last, after its writer stopped renewing it. A client renews it every
    /// third of this while it lives.
    static constexpr int kLastingSeconds = 3600;
    static constexpr double kRefusalReportSeconds = 60;
    static constexpr double kRefusedRetrySeconds = 5;

    static std::shared_ptr<RealtimeDatabase> Open(const RealtimeOptions& options);
    /// The frame loop calls it once a frame.
    static void PollAll();
    /// From 1 to 64 ASCII letters, digits, "_" and "-".
    static bool IsKey(std::string_view text);

    /// Use Open.
    explicit RealtimeDatabase(const RealtimeOptions& options);

    /// Replaces the record. Unless `lifetimeSeconds` is 0, nobody who asks later than that finds it. One of 0 lasts
    /// while this client lives, which writes it again in good time, and kLastingSeconds after: a lease that it renews.
    void Set(const std::string& path, std::string json, int lifetimeSeconds = 0);
    void Remove(const std::string& path) { Set(path, ""); }

    /// The answer includes every earlier write of this client. It fails after kReadSeconds of real time, or once the
    /// broker refuses to send what it asks for. Reading what is being listened to fetches no record again.
    void Read(const RealtimeQuery& query, Reader reader);

    // Both deliver what is there and then each later write, this client's too, once. Removals deliver nothing. While
    // the broker refuses to send what one asks for, it hears nothing, and the broker is asked again every little while.
    [[nodiscard]] RealtimeListener Listen(const RealtimeQuery& query, Handler handler);
    [[nodiscard]] RealtimeListener ListenTo(const std::string& path, Handler handler);

    /// Told, and the log too, when the broker turns this client away, and again only after it has let it in.
    void OnRefused(RefusalHandler handler) { onRefused_ = std::move(handler); }

private:
    struct Listener;
    struct PendingRead {
        RealtimeQuery query;
        Reader reader;
        int marker = 0;
        double deadline = 0;
    };
    struct Subscription {
        /// What the broker holds, by key.
        std::map<std::string, std::string> mirror;
        std::vector<std::weak_ptr<Listener>> listeners;
        std::vector<PendingRead> reads;
        /// When, in real time, the broker is asked again for what it refused; 0 while it has not refused.
        double retryAt = 0;
    };

    Subscription& Subscribed(const std::string& filter);
    RealtimeListener AddListener(const std::string& filter, const RealtimeQuery& query, Handler handler);
    /// The broker keeps order, so when a marker comes back, all that was asked for before it has arrived: a marker is
    /// a fence.
    int SendMarker();
    /// The marker to wait for before a new listener or read of the subscription is answered.
    int MarkerFor(const Subscription& subscription);
    /// Its listeners and reads are answered once that marker comes back.
    static void AwaitMarker(Subscription& subscription, int marker);

    void Poll();
    void OnConnected();
    void OnRefusal(BrokerRefusal refusal);
    /// Told in the log once a minute at most.
    void OnRefusedMessage(const std::string& write, const std::string& read);
    /// Its reads fail, and its listeners wait for it to be made.
    void OnRefusedSubscription(const std::string& filter);
    void RetryRefusedSubscriptions();
    void OnRecord(const std::string& filter, const RealtimeRecord& record);
    void OnMarker(int marker);
    void FailLateReads();
    void DropUnusedSubscriptions();
    void PublishLasting();

    std::unique_ptr<RealtimeTransport> transport_;
    std::string address_, markerTopic_;
    int lastMarker_ = 0;
    bool hasConnected_ = false, isRefused_ = false;
    RefusalHandler onRefused_;
    /// By filter.
    std::map<std::string, Subscription> subscriptions_;
    /// This client's records that last while it lives, by path. A broker that crashed may have forgotten the newest.
    std::map<std::string, std::string> lasting_;
    /// When, in real time, they are written again.
    double nextRenewal_ = 0;
    double nextRefusalReport_ = 0;
};

}  // namespace gf
