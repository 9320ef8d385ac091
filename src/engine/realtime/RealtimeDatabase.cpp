/*
 * Keeps a database of JSON records on top of a message transport, with a record's path as its
 * topic. Each subscription has a mirror of the records received, from which reads are answered and
 * new listeners are filled. To learn when the broker has sent all it holds, the database publishes
 * a numbered marker to itself after subscribing; when it returns, the records before it have
 * arrived. Poll has to be called regularly, as PollAll does for the databases made by Open: it
 * handles the events, runs handlers and readers, and sees to deadlines, retries and renewals.
 */
#include "engine/realtime/RealtimeDatabase.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr size_t kLongestKey = 64;
/// A writer that reconnects repeats what was not confirmed, which is never more than this.
constexpr size_t kRememberedPerKey = 64;
/// A lasting record is written again well before the broker lets it go, whatever the delays on the way.
constexpr int kRenewals = 3;
/// What a listener or read waits for while the broker refuses its subscription: no marker that comes back.
constexpr int kNoMarker = std::numeric_limits<int>::max();

// Weak, so that being listed here does not keep a database open.
std::vector<std::weak_ptr<RealtimeDatabase>> gOpen;

// Each part between slashes must be a key, so empty parts and the wildcards + and # throw. The
// result is the argument itself and lives no longer than it.
const std::string& Checked(const std::string& path) {
    if (!std::ranges::all_of(Split(path, '/'), RealtimeDatabase::IsKey))
        throw std::invalid_argument("'" + path + "' is no path of the realtime database");
    return path;
}

/// Leaves the records that the query takes, in its order. Equals keep theirs.
std::vector<RealtimeRecord> Select(const RealtimeQuery& query, std::vector<RealtimeRecord> records) {
    if (query.orderBy.empty()) return records;
    std::multimap<int64_t, RealtimeRecord> ordered;
    for (RealtimeRecord& record : records) {
        const Value rank = ParseJson(record.json).value_or(Value())[query.orderBy];
        // Records without a whole number in that field are left out. With startAt 10, the ranks
        // 12, 9 and 10 come out as 10, 12.
        if (rank.kind() == Value::Kind::Integer && rank.AsLong() >= query.startAt)
            ordered.emplace(rank.AsLong(), std::move(record));
    }
    records.clear();
    for (auto& [rank, record] : ordered) records.push_back(std::move(record));
    return records;
}

std::vector<RealtimeRecord> RecordsOf(const std::map<std::string, std::string>& mirror) {
    std::vector<RealtimeRecord> records;
    for (const auto& [key, json] : mirror) records.push_back({key, json});
    return records;
}

}  // namespace

struct RealtimeDatabase::Listener {
    RealtimeQuery query;
    Handler handler;
    /// The marker that it waits for, or 0. Until then records gather in the backlog, to be put in order.
    int marker = 0;
    std::vector<RealtimeRecord> backlog;
    /// Hashes of what each key last delivered.
    std::map<std::string, std::deque<uint64_t>> delivered;

    // Repeats are normal here: the broker may send a message twice, and it sends its records anew
    // after each reconnect.
    bool IsNews(const RealtimeRecord& record) {
        std::deque<uint64_t>& recent = delivered[record.key];
        const uint64_t hash = StableHash(record.json);
        if (std::ranges::count(recent, hash) > 0) return false;
        // A record without a stamp may well go back to an earlier value.
        if (recent.size() == (query.orderBy.empty() ? 1 : kRememberedPerKey)) recent.pop_front();
        recent.push_back(hash);
        return true;
    }

    /// A handler may drop any listener, its own included.
    static void Deliver(const std::weak_ptr<Listener>& to, const std::vector<RealtimeRecord>& records) {
        for (const RealtimeRecord& record : records) {
            // Locked anew for each record: once the listener is dropped, the rest of the records
            // are not delivered.
            const std::shared_ptr<Listener> listener = to.lock();
            if (listener && listener->IsNews(record)) RunLogged([&] { listener->handler(record); });
        }
    }
};

std::shared_ptr<RealtimeDatabase> RealtimeDatabase::Open(const RealtimeOptions& options) {
    const auto database = std::make_shared<RealtimeDatabase>(options);
    gOpen.push_back(database);
    return database;
}

void RealtimeDatabase::PollAll() {
    std::erase_if(gOpen, [](const auto& open) { return open.expired(); });
    // By index, since a handler may open another database and so make the list grow.
    for (size_t i = 0; i < gOpen.size(); ++i) {
        if (const std::shared_ptr<RealtimeDatabase> database = gOpen[i].lock()) database->Poll();
    }
}

bool RealtimeDatabase::IsKey(std::string_view text) {
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    return !text.empty() && text.size() <= kLongestKey && text.find_first_not_of(kAllowed) == text.npos;
}

RealtimeDatabase::RealtimeDatabase(const RealtimeOptions& options)
    : transport_(options.address.empty() ? MakeMemoryTransport() : MakeMqttTransport(options)),
      address_(options.address),
      markerTopic_(Checked("marker/" + options.user + "/" + NewGuid())) {
    transport_->Subscribe(markerTopic_);
}

void RealtimeDatabase::Set(const std::string& path, std::string json, int lifetimeSeconds) {
    // The path is checked before anything is stored. A lifetime of 0 stands for a lasting record,
    // which the broker holds for kLastingSeconds at a time and PublishLasting renews.
    transport_->Publish({Checked(path), json, true, lifetimeSeconds == 0 ? kLastingSeconds : lifetimeSeconds});
    if (lifetimeSeconds == 0) lasting_[path] = std::move(json);
}

/// Unchanged, so that no listener hears them again.
void RealtimeDatabase::PublishLasting() {
    for (const auto& [path, json] : lasting_) transport_->Publish({path, json, true, kLastingSeconds});
    // With 3 renewals, the next one is due after a third of the time that the broker keeps a
    // record.
    nextRenewal_ = Clock::RealTime() + double(kLastingSeconds) / kRenewals;
}

void RealtimeDatabase::Read(const RealtimeQuery& query, Reader reader) {
    // The subscription must be made before its marker is sent, or the marker could return ahead of
    // the records.
    Subscription& subscription = Subscribed(Checked(query.path) + "/+");
    subscription.reads.push_back({query, std::move(reader), MarkerFor(subscription), Clock::RealTime() + kReadSeconds});
}

RealtimeListener RealtimeDatabase::Listen(const RealtimeQuery& query, Handler handler) {
    // The wildcard takes the records directly below the path, and no deeper ones.
    return AddListener(Checked(query.path) + "/+", query, std::move(handler));
}

RealtimeListener RealtimeDatabase::ListenTo(const std::string& path, Handler handler) {
    return AddListener(Checked(path), {}, std::move(handler));
}

RealtimeListener RealtimeDatabase::AddListener(const std::string& filter, const RealtimeQuery& query, Handler handler) {
    Subscription& subscription = Subscribed(filter);
    const auto listener = std::make_shared<Listener>(
        Listener{query, std::move(handler), MarkerFor(subscription), RecordsOf(subscription.mirror)});
    subscription.listeners.push_back(listener);
    // The subscription keeps only a weak pointer. The caller's handle owns the listener, and
    // letting go of it ends the listening.
    return listener;
}

RealtimeDatabase::Subscription& RealtimeDatabase::Subscribed(const std::string& filter) {
    const auto [entry, isNew] = subscriptions_.try_emplace(filter);
    if (isNew) transport_->Subscribe(filter);
    return entry->second;
}

int RealtimeDatabase::SendMarker() {
    // The numbers rise, so a marker that returns also settles all the waits for lower ones.
    transport_->Publish({markerTopic_, std::to_string(++lastMarker_)});
    return lastMarker_;
}

int RealtimeDatabase::MarkerFor(const Subscription& subscription) {
    // A marker would come back even though the broker refused the subscription, and would make an
    // empty mirror look complete.
    return subscription.retryAt == 0 ? SendMarker() : kNoMarker;
}

void RealtimeDatabase::AwaitMarker(Subscription& subscription, int marker) {
    for (PendingRead& read : subscription.reads) read.marker = marker;
    for (const std::weak_ptr<Listener>& each : subscription.listeners) {
        if (const auto listener = each.lock()) listener->marker = marker;
    }
}

void RealtimeDatabase::Poll() {
    for (const auto& [connected, refusal, message, refusedWrite, refusedRead] : transport_->TakeEvents()) {
        if (connected) {
            OnConnected();
        } else if (refusal != BrokerRefusal::None) {
            OnRefusal(refusal);
        } else if (!refusedWrite.empty() || !refusedRead.empty()) {
            OnRefusedMessage(refusedWrite, refusedRead);
        } else if (message.topic == markerTopic_) {
            OnMarker(ParseInt(message.payload).value_or(0));
        } else {
            // A record at "rooms/7/ann" has the key "ann". It is offered to listeners of that very
            // path and to those of "rooms/7/+".
            const RealtimeRecord record{message.topic.substr(message.topic.rfind('/') + 1), message.payload};
            OnRecord(message.topic, record);
            OnRecord(RealtimeTransport::SiblingsOf(message.topic), record);
        }
    }
    FailLateReads();
    DropUnusedSubscriptions();
    RetryRefusedSubscriptions();
    if (Clock::RealTime() >= nextRenewal_) PublishLasting();
}

void RealtimeDatabase::OnConnected() {
    isRefused_ = false;
    // On the first connection the earlier subscriptions and messages are still queued in the
    // transport, so nothing has to be repeated.
    if (!std::exchange(hasConnected_, true)) return;
    transport_->Subscribe(markerTopic_);
    for (const auto& [filter, subscription] : subscriptions_) transport_->Subscribe(filter);
    PublishLasting();

    // One marker, sent after all the subscriptions, serves them all.
    const int marker = SendMarker();
    for (auto& [filter, subscription] : subscriptions_) {
        // Records deleted during the break are not reported, so the mirror is built up afresh from
        // what the broker sends now.
        subscription.mirror.clear();
        subscription.retryAt = 0;
        AwaitMarker(subscription, marker);
    }
}

void RealtimeDatabase::OnRefusal(BrokerRefusal refusal) {
    // The transport goes on dialling and may be refused each time. This is reported once, until a
    // connection succeeds.
    if (std::exchange(isRefused_, true)) return;
    LogError(refusal == BrokerRefusal::Password
                 ? "The broker at " + address_ + " turns this game away: its password is wrong or missing"
                 : "The broker at " + address_ + " turns this game away: it does not speak MQTT 5");
    if (onRefused_) RunLogged([&] { onRefused_(refusal); });
}

void RealtimeDatabase::OnRefusedMessage(const std::string& write, const std::string& read) {
    // Comes before the time check, which is there only to limit the log.
    if (!read.empty()) OnRefusedSubscription(read);
    if (Clock::RealTime() < nextRefusalReport_) return;
    nextRefusalReport_ = Clock::RealTime() + kRefusalReportSeconds;
    LogInfo(write.empty() ? "The broker at " + address_ + " would not send this game " + read
                          : "The broker at " + address_ + " would not take " + write +
                                ", which is sent again shortly: it may hold all the records that it can");
}

void RealtimeDatabase::OnRefusedSubscription(const std::string& filter) {
    const auto found = subscriptions_.find(filter);
    if (found == subscriptions_.end()) return;
    Subscription& subscription = found->second;
    subscription.retryAt = Clock::RealTime() + kRefusedRetrySeconds;
    AwaitMarker(subscription, kNoMarker);
    // The list is emptied first, since a reader may call Read again. Such a new read waits with
    // kNoMarker until the retry or its deadline.
    for (const PendingRead& read : std::exchange(subscription.reads, {})) RunLogged([&] { read.reader(std::nullopt); });
}

/// The marker sent after the subscription comes back once the broker has answered it.
void RealtimeDatabase::RetryRefusedSubscriptions() {
    for (auto& [filter, subscription] : subscriptions_) {
        if (subscription.retryAt == 0 || Clock::RealTime() < subscription.retryAt) continue;
        // Zero marks the subscription as no longer refused, so new reads and listeners get real
        // markers again.
        subscription.retryAt = 0;
        transport_->Subscribe(filter);
        AwaitMarker(subscription, SendMarker());
    }
}

void RealtimeDatabase::OnRecord(const std::string& filter, const RealtimeRecord& record) {
    const auto found = subscriptions_.find(filter);
    if (found == subscriptions_.end()) return;
    Subscription& subscription = found->second;
    // An empty text is a deletion. It changes the mirror, but listeners are not told.
    if (record.json.empty()) {
        subscription.mirror.erase(record.key);
        return;
    }
    subscription.mirror[record.key] = record.json;
    // A copy, because a handler may add a listener to this same subscription.
    for (const std::weak_ptr<Listener>& each : std::vector(subscription.listeners)) {
        const std::shared_ptr<Listener> listener = each.lock();
        if (!listener) continue;
        if (listener->marker != 0) {
            listener->backlog.push_back(record);
        } else {
            // A single record goes through the query too, so one below startAt is not delivered.
            Listener::Deliver(each, Select(listener->query, {record}));
        }
    }
}

void RealtimeDatabase::OnMarker(int marker) {
    for (auto& [filter, subscription] : subscriptions_) {
        for (const std::weak_ptr<Listener>& each : std::vector(subscription.listeners)) {
            std::shared_ptr<Listener> listener = each.lock();
            // When marker 4 returns, a listener waiting for 3 is served and one waiting for 5 goes
            // on waiting. An unreadable marker counts as 0 and serves nobody.
            if (!listener || listener->marker == 0 || listener->marker > marker) continue;
            listener->marker = 0;
            const std::vector<RealtimeRecord> records = Select(listener->query, std::exchange(listener->backlog, {}));
            // Our own share has to go, or a listener dropped by its handler would live on and
            // receive the remaining records.
            listener.reset();
            Listener::Deliver(each, records);
        }
        std::vector<PendingRead>& reads = subscription.reads;
        // The markers in the list never fall from front to back: new reads get higher ones, and
        // AwaitMarker gives all the same. So looking at the front is enough.
        while (!reads.empty() && reads.front().marker <= marker) {
            const PendingRead read = std::move(reads.front());
            // Taken out before the reader runs, as the reader may add to this list.
            reads.erase(reads.begin());
            RunLogged([&] { read.reader(Select(read.query, RecordsOf(subscription.mirror))); });
        }
    }
}

void RealtimeDatabase::FailLateReads() {
    for (auto& [filter, subscription] : subscriptions_) {
        std::vector<PendingRead>& reads = subscription.reads;
        // Every read gets the same time to wait, so the earliest deadline is at the front.
        while (!reads.empty() && Clock::RealTime() >= reads.front().deadline) {
            const PendingRead read = std::move(reads.front());
            reads.erase(reads.begin());
            LogInfo("No answer from the broker for " + read.query.path);
            RunLogged([&] { read.reader(std::nullopt); });
        }
    }
}

void RealtimeDatabase::DropUnusedSubscriptions() {
    for (auto entry = subscriptions_.begin(); entry != subscriptions_.end();) {
        auto& [filter, subscription] = *entry;
        // Listeners are let go by their owners without notice, and this is where it is found out.
        // A filter that gains a new listener before the next Poll keeps its subscription and its
        // mirror.
        std::erase_if(subscription.listeners, [](const auto& listener) { return listener.expired(); });
        const bool unused = subscription.listeners.empty() && subscription.reads.empty();
        if (unused) transport_->Unsubscribe(filter);
        entry = unused ? subscriptions_.erase(entry) : std::next(entry);
    }
}

}  // namespace gf
