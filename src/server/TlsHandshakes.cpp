#include "server/TlsHandshakes.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace gf {
namespace {

/// Stands for the wake-up among the clients' ids, which start at 1.
constexpr uint64_t kWakeUp = 0;
/// Connections whose readiness one look learns of. More than the door lets wait: the rest come at the next look.
constexpr int kReadyInTurn = 2048;

void Discard(const TlsHandshakes::Done& done) {
    if (!done.tls) return;
    SSL_free(done.tls);
    close(done.socket);
}

}  // namespace

struct TlsHandshakes::Client {
    int socket = -1;
    SSL* tls = nullptr;
    std::string group;
    /// What it waits for: EPOLLIN or EPOLLOUT.
    uint32_t awaits = EPOLLIN;
};

struct TlsHandshakes::Group {
    int clients = 0;
    /// When it was last served a first step, and a later one: which of the steps taken so far.
    uint64_t firstServed = 0, laterServed = 0;
    /// Those that are ready for a step.
    std::set<uint64_t> ready;
};

TlsHandshakes::TlsHandshakes(ssl_ctx_st* tls, std::function<void()> finished)
    : tls_(tls),
      finished_(std::move(finished)),
      events_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    epoll_event wanted{.events = EPOLLIN, .data = {.u64 = kWakeUp}};
    if (events_ < 0 || wake_ < 0 || epoll_ctl(events_, EPOLL_CTL_ADD, wake_, &wanted) != 0) {
        if (events_ >= 0) close(events_);
        if (wake_ >= 0) close(wake_);
        throw std::runtime_error("No descriptors for the TLS handshakes");
    }
    thread_ = std::thread([this] { Run(); });
}

TlsHandshakes::~TlsHandshakes() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    Wake();
    thread_.join();
    for (auto& [id, client] : clients_) {
        SSL_free(client.tls);
        close(client.socket);
    }
    for (const Done& done : done_) Discard(done);
    for (const auto& [id, begun] : begun_) close(begun.first);
    close(events_);
    close(wake_);
}

void TlsHandshakes::Begin(uint64_t id, int socket, std::string group) {
    ++held_;
    {
        const std::scoped_lock lock(mutex_);
        begun_.emplace(id, std::pair(socket, std::move(group)));
    }
    Wake();
}

void TlsHandshakes::Cancel(uint64_t id) {
    int unbegun = -1;
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = begun_.find(id); found != begun_.end()) {
            unbegun = found->second.first;
            begun_.erase(found);
        } else {
            cancelled_.push_back(id);
        }
    }
    if (unbegun < 0) return Wake();
    close(unbegun);
    --held_;
}

std::vector<TlsHandshakes::Done> TlsHandshakes::TakeDone() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(done_, {});
}

void TlsHandshakes::Wake() const {
    const uint64_t one = 1;
    static_cast<void>(write(wake_, &one, sizeof one));
}

void TlsHandshakes::Run() {
    std::vector<epoll_event> happened(kReadyInTurn);
    while (!Stopping()) {
        const bool anyReady =
            std::ranges::any_of(groups_, [](const auto& group) { return !group.second.ready.empty(); });
        const int count = epoll_wait(events_, happened.data(), kReadyInTurn, anyReady ? 0 : -1);
        for (int k = 0; k < count; ++k) {
            const uint64_t id = happened[k].data.u64;  // Copied, since the system packs its events.
            const auto client = clients_.find(id);
            if (client != clients_.end()) groups_[client->second.group].ready.insert(id);
        }
        // The orders that came meanwhile, so that those closed do not wait for a step.
        TakeOrders();
        // One step at a time, of the address served least lately: each takes its turn, and one that has just come
        // is served next. The first step of a handshake, which answers the client's hello, costs the most; the
        // later ones are served in turns of their own, so that a newcomer's second step waits no more than its first.
        std::pair<uint64_t, bool> least{UINT64_MAX, false};
        uint64_t chosen = 0;
        for (auto& [name, group] : groups_) {
            bool seenFirst = false, seenLater = false;
            for (const uint64_t id : group.ready) {
                const bool later = clients_.at(id).tls != nullptr;
                if (later ? std::exchange(seenLater, true) : std::exchange(seenFirst, true)) continue;
                const std::pair<uint64_t, bool> served{later ? group.laterServed : group.firstServed, !later};
                if (served >= least) continue;
                least = served;
                chosen = id;
            }
        }
        if (chosen == 0) continue;
        Group& group = groups_.at(clients_.at(chosen).group);
        (least.second ? group.firstServed : group.laterServed) = ++steps_;
        group.ready.erase(chosen);
        Step(chosen);
    }
}

bool TlsHandshakes::Stopping() {
    const std::scoped_lock lock(mutex_);
    return stopping_;
}

void TlsHandshakes::Finish(Done done) {
    {
        const std::scoped_lock lock(mutex_);
        done_.push_back(done);
    }
    finished_();
}

void TlsHandshakes::TakeOrders() {
    uint64_t woken = 0;
    static_cast<void>(read(wake_, &woken, sizeof woken));
    decltype(begun_) begun;
    std::vector<uint64_t> cancelled;
    {
        const std::scoped_lock lock(mutex_);
        begun.swap(begun_);
        cancelled.swap(cancelled_);
    }
    for (auto& [id, from] : begun) {
        epoll_event wanted{.events = EPOLLIN, .data = {.u64 = id}};
        if (epoll_ctl(events_, EPOLL_CTL_ADD, from.first, &wanted) != 0) {
            close(from.first);
            --held_;
            Finish({id});
            continue;
        }
        ++groups_[from.second].clients;
        clients_.emplace(id, Client{from.first, nullptr, std::move(from.second)});
    }
    for (const uint64_t id : cancelled) Drop(id);
}

void TlsHandshakes::Step(uint64_t id) {
    const auto found = clients_.find(id);
    if (found == clients_.end()) return;
    Client& client = found->second;
    ERR_clear_error();
    // Made once it has sent something: those that never do cost no more than their socket.
    if (!client.tls && (client.tls = SSL_new(tls_)) && SSL_set_fd(client.tls, client.socket) == 1) {
        SSL_set_accept_state(client.tls);
        // A handshake begun again once this one has ended would run on the thread of the players' packets.
        SSL_set_options(client.tls, SSL_OP_NO_RENEGOTIATION);
    }
    const int result = client.tls ? SSL_do_handshake(client.tls) : -1;
    const int error = result == 1 ? SSL_ERROR_NONE : client.tls ? SSL_get_error(client.tls, result) : SSL_ERROR_SSL;
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        const uint32_t awaits = error == SSL_ERROR_WANT_READ ? EPOLLIN : EPOLLOUT;
        epoll_event wanted{.events = awaits, .data = {.u64 = id}};
        if (awaits == client.awaits || epoll_ctl(events_, EPOLL_CTL_MOD, client.socket, &wanted) == 0) {
            client.awaits = awaits;
            return;
        }
    }
    epoll_ctl(events_, EPOLL_CTL_DEL, client.socket, nullptr);
    Done done{id};
    if (error == SSL_ERROR_NONE) {
        done = {id, client.socket, client.tls};
        Forget(found);
        --held_;
    } else {
        ERR_clear_error();  // What failed is the outsider's business, and stays out of the next one's.
        Drop(id);
    }
    Finish(done);
}

void TlsHandshakes::Drop(uint64_t id) {
    const auto found = clients_.find(id);
    if (found == clients_.end()) return;
    SSL_free(found->second.tls);
    close(found->second.socket);
    Forget(found);
    --held_;
}

void TlsHandshakes::Forget(std::map<uint64_t, Client>::iterator client) {
    const auto group = groups_.find(client->second.group);
    group->second.ready.erase(client->first);
    // An address whose every connection has gone is forgotten, and served first when it comes again: one that comes
    // and goes to be served first holds no connection between.
    if (--group->second.clients == 0) groups_.erase(group);
    clients_.erase(client);
}

}  // namespace gf
