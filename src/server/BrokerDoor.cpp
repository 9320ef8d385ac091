#include "server/BrokerDoor.h"

#include <arpa/inet.h>
#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/bufferevent_ssl.h>
#include <event2/event.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "broker/RecordBounds.h"
#include "engine/net/BrokenPipes.h"
#include "server/LifetimeNotes.h"
#include "server/Listening.h"
#include "server/MqttFields.h"
#include "server/TlsHandshakes.h"

namespace gf {
namespace {

constexpr uint8_t kConnect = 0x10, kConnack = 0x20;
constexpr uint8_t kWillFlag = 0x04, kPasswordFlag = 0x40, kUserFlag = 0x80;
constexpr uint8_t kVersion5 = 5;
constexpr size_t kLongestText = 65535;
constexpr size_t kLongestHeader = 5;
/// The broker takes no packet larger, and the address must still fit into the login.
constexpr size_t kLargestLogin = kLargestPacket - 64;
/// What a side may have unsent before the other is read no further.
constexpr size_t kMostUnsent = 256 * 1024;
/// Connections taken at each turn of the loop of events, which closes those that they leave no room for only at its
/// end.
constexpr int kAcceptsInTurn = 64;
/// After an accept that failed for want of descriptors, until some are free again.
constexpr timeval kAcceptPause{.tv_sec = 0, .tv_usec = 100000};
/// Connections that this thread has closed while the handshakes' thread held them, and that it has not closed yet.
/// Past these, no more are taken for a moment.
constexpr int kMostLingering = 64;
constexpr timeval kLingerPause{.tv_sec = 0, .tv_usec = 2000};
constexpr timeval kLoginTime{.tv_sec = kLoginSeconds, .tv_usec = 0};
/// Between tries at the broker's socket while its backlog is full. The broker empties it within milliseconds.
constexpr timeval kBrokerRetry{.tv_sec = 0, .tv_usec = 1000};

/// The fixed header of an MQTT packet: its own size, and that of the rest.
struct Header {
    size_t size = 0, rest = 0;
};

/// None while more bytes are needed; a size of 0 for what is no packet's header.
std::optional<Header> ReadHeader(std::string_view bytes) {
    size_t rest = 0;
    for (size_t at = 1; at <= 4; ++at) {
        if (at >= bytes.size()) return std::nullopt;
        const auto digit = uint8_t(bytes[at]);
        rest |= size_t(digit & 0x7f) << (7 * (at - 1));
        if ((digit & 0x80) == 0) return Header{at + 1, rest};
    }
    return Header{};
}

/// The login, whole, with the address before its password: what the broker's plugin reads it from. None for what
/// is no login.
std::optional<std::string> WithAddress(std::string_view body, const std::string& address) {
    Fields fields(body);
    fields.Text();  // The protocol's name.
    const uint8_t version = fields.Byte(), flags = fields.Byte();
    // Before version 5 a password needs a user name, and the broker would write a line about one without, naming the
    // client as the outsider chose.
    if (version < kVersion5 && (flags & kPasswordFlag) && !(flags & kUserFlag)) return std::nullopt;
    fields.Skip(2);  // The keep-alive.
    if (version == kVersion5) fields.SkipProperties();
    fields.Text();  // The client.
    if (flags & kWillFlag) {
        if (version == kVersion5) fields.SkipProperties();
        fields.Text();
        fields.Text();
    }
    if (flags & kUserFlag) fields.Text();
    const size_t passwordAt = fields.at();
    const std::string password = flags & kPasswordFlag ? address + '\n' + std::string(fields.Text()) : "";
    if (!fields.whole() || password.size() > kLongestText) return std::nullopt;
    // Without a password the broker turns it away itself.
    std::string login(body.substr(0, (flags & kPasswordFlag) ? passwordAt : body.size()));
    if (flags & kPasswordFlag) login += Text(password);
    return char(kConnect) + Length(login.size()) + login;
}

/// A Unix socket connected to the broker's, or -1, with EAGAIN while the broker's backlog has no room.
int ConnectTo(const Path& broker) {
    sockaddr_un to{.sun_family = AF_UNIX};
    std::strncpy(to.sun_path, broker.c_str(), sizeof to.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0 || connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) return socket;
    const int error = errno;
    close(socket);
    errno = error;
    return -1;
}

std::string_view Peek(evbuffer* buffer, size_t size) {
    size = std::min(size, evbuffer_get_length(buffer));
    return {reinterpret_cast<const char*>(evbuffer_pullup(buffer, ssize_t(size))), size};
}

}  // namespace

/// One client's connection, and once it has logged in, the broker's that it is passed on to.
struct BrokerDoor::Link {
    enum class Stage { Handshake, Login, Queued, Welcome, Open, Closing };

    BrokerDoor& door;
    const std::string address, group;
    bufferevent* client = nullptr;
    bufferevent* broker = nullptr;
    std::unique_ptr<event, void (*)(event*)> deadline{nullptr, event_free};
    Stage stage = Stage::Login;
    bool waiting = true;
    /// Its place among all the connections admitted, the oldest first.
    uint64_t admitted = 0;
    /// While it is queued for the broker.
    std::string login;
    /// For a client of MQTT 5, whose records may carry their lifetimes.
    std::optional<LifetimeNotes> notes;

    ~Link() {
        if (client) bufferevent_free(client);
        if (broker) bufferevent_free(broker);
    }
    bufferevent* Other(bufferevent* side) const { return side == client ? broker : client; }
};

BrokerDoor::BrokerDoor(int listening, ssl_ctx_st* tls, Path broker, int connections)
    : broker_(std::move(broker)),
      connections_(connections),
      tls_(tls, SSL_CTX_free),
      base_(MakeBase(), event_base_free),
      listening_(listening),
      accepting_(nullptr, event_free),
      resume_(nullptr, event_free),
      retry_(nullptr, event_free),
      handshaken_(nullptr, event_free) {
    // A client that closes before it has read what it was sent must cost only its own connection.
    IgnoreBrokenPipes();
    if (base_) {
        accepting_.reset(event_new(base_.get(), listening, EV_READ | EV_PERSIST, OnAcceptable, this));
        resume_.reset(evtimer_new(
            base_.get(),
            [](int, short, void* self) { event_add(static_cast<BrokerDoor*>(self)->accepting_.get(), nullptr); },
            this));
        retry_.reset(evtimer_new(
            base_.get(), [](int, short, void* self) { static_cast<BrokerDoor*>(self)->ConnectQueued(); }, this));
        handshaken_.reset(event_new(base_.get(), -1, 0, OnHandshaken, this));
    }
    if (!accepting_ || !resume_ || !retry_ || !handshaken_) {
        close(listening);
        throw std::bad_alloc();
    }
    if (tls_) {
        try {
            handshakes_ =
                std::make_unique<TlsHandshakes>(tls_.get(), [this] { event_active(handshaken_.get(), EV_READ, 0); });
        } catch (...) {
            close(listening);
            throw;
        }
    }
    event_add(accepting_.get(), nullptr);
    loop_ = std::jthread([this] {
        event_base_loop(base_.get(), EVLOOP_NO_EXIT_ON_EMPTY);
        waiting_.clear();
        links_.clear();
    });
}

BrokerDoor::~BrokerDoor() {
    // From inside the loop: a break that comes before the loop has begun would be forgotten.
    const timeval now{};
    event_base_once(
        base_.get(), -1, EV_TIMEOUT,
        [](int, short, void* base) { event_base_loopbreak(static_cast<event_base*>(base)); }, base_.get(), &now);
    loop_.join();
    handshakes_.reset();
    close(listening_);
}

int BrokerDoor::Lingering() const {
    return handshakes_ ? std::max(0, handshakes_->held() - int(std::ssize(handshaking_))) : 0;
}

void BrokerDoor::OnAcceptable(int listening, short, void* self) {
    auto& door = *static_cast<BrokerDoor*>(self);
    for (int accepted = 0; accepted < kAcceptsInTurn; ++accepted) {
        // Until the handshakes' thread has closed those that this one has: more wait in the backlog meanwhile.
        if (door.Lingering() >= kMostLingering) {
            event_del(door.accepting_.get());
            evtimer_add(door.resume_.get(), &kLingerPause);
            return;
        }
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        const int socket =
            accept4(listening, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                event_del(door.accepting_.get());
                evtimer_add(door.resume_.get(), &kAcceptPause);
            }
            return;
        }
        char host[NI_MAXHOST] = {};
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        door.Admit(socket, host, AddressGroup(reinterpret_cast<const sockaddr&>(address)));
    }
}

void BrokerDoor::Admit(int socket, const std::string& address, const std::string& group) {
    MakeRoomFor(group);
    auto link = std::make_unique<Link>(*this, address, group);
    link->deadline.reset(evtimer_new(base_.get(), OnDeadline, link.get()));
    bufferevent* client = nullptr;
    if (std::ssize(links_) + Lingering() >= connections_ || !link->deadline ||
        (!tls_ && !(client = bufferevent_socket_new(base_.get(), socket, BEV_OPT_CLOSE_ON_FREE)))) {
        close(socket);
        return;
    }
    link->admitted = ++admitted_;
    evtimer_add(link->deadline.get(), &kLoginTime);
    waiting_[group].push_back(link.get());
    ++waitingInAll_;
    Link& admitted = *link;
    links_.emplace(link.get(), std::move(link));
    if (client) {
        if (!Open(admitted, client)) Close(admitted);
        return;
    }
    admitted.stage = Link::Stage::Handshake;
    handshaking_.emplace(admitted.admitted, &admitted);
    handshakes_->Begin(admitted.admitted, socket, group);
}

bool BrokerDoor::Open(Link& link, bufferevent* client) {
    link.client = client;
    link.stage = Link::Stage::Login;
    bufferevent_setcb(client, OnRead, nullptr, OnEvent, &link);
    // Until it has logged in, no more is read than a login takes.
    bufferevent_setwatermark(client, EV_READ, 0, kLargestLogin + kLongestHeader);
    return bufferevent_enable(client, EV_READ | EV_WRITE) == 0;
}

void BrokerDoor::OnHandshaken(int, short, void* self) {
    BrokerDoor& door = *static_cast<BrokerDoor*>(self);
    for (const TlsHandshakes::Done& done : door.handshakes_->TakeDone()) {
        const auto found = door.handshaking_.find(done.id);
        const auto discard = [&] {
            if (!done.tls) return;
            SSL_free(done.tls);
            close(done.socket);
        };
        if (found == door.handshaking_.end()) {  // Closed while its handshake ended.
            discard();
            continue;
        }
        Link& link = *found->second;
        door.handshaking_.erase(found);
        bufferevent* client = done.tls ? bufferevent_openssl_socket_new(door.base_.get(), done.socket, done.tls,
                                                                        BUFFEREVENT_SSL_OPEN, BEV_OPT_CLOSE_ON_FREE)
                                       : nullptr;
        if (!client) {
            discard();
            door.Close(link);
            continue;
        }
        bufferevent_openssl_set_allow_dirty_shutdown(client, 1);
        if (!door.Open(link, client)) door.Close(link);
    }
}

void BrokerDoor::MakeRoomFor(const std::string& group) {
    const auto own = waiting_.find(group);
    if (own != waiting_.end() && std::ssize(own->second) >= kWaitingPerAddress) return Close(*own->second.front());
    if (waitingInAll_ < kWaitingInAll && std::ssize(links_) < connections_) return;
    // Of the addresses that have most waiting, the one that has waited longest: where every outsider comes from an
    // address of its own, a player who has only just arrived is never the one closed.
    const auto most = std::ranges::max_element(waiting_, [](const auto& a, const auto& b) {
        if (a.second.size() != b.second.size()) return a.second.size() < b.second.size();
        return a.second.front()->admitted > b.second.front()->admitted;
    });
    if (most != waiting_.end()) Close(*most->second.front());
}

void BrokerDoor::OnRead(bufferevent* side, void* link) {
    Link& open = *static_cast<Link*>(link);
    BrokerDoor& door = open.door;
    if (open.stage == Link::Stage::Login) return door.ReadLogin(open);
    if (open.stage == Link::Stage::Queued) return;  // The rest waits with it.
    if (open.stage == Link::Stage::Welcome && side == open.broker) door.ReadWelcome(open);
    door.Relay(open, side);
}

void BrokerDoor::ReadLogin(Link& link) {
    evbuffer* input = bufferevent_get_input(link.client);
    const std::string_view start = Peek(input, kLongestHeader);
    if (start.empty()) return;
    const std::optional<Header> header = ReadHeader(start);
    if (uint8_t(start[0]) != kConnect || (header && (header->size == 0 || header->rest > kLargestLogin)))
        return Close(link);
    if (!header || evbuffer_get_length(input) < header->size + header->rest) return;
    std::optional<std::string> login =
        WithAddress(Peek(input, header->size + header->rest).substr(header->size), link.address);
    if (!login) return Close(link);
    Fields fields(Peek(input, header->size + header->rest).substr(header->size));
    fields.Text();  // The protocol's name.
    if (fields.Byte() == kVersion5) link.notes.emplace();
    evbuffer_drain(input, header->size + header->rest);
    link.login = std::move(*login);
    link.stage = Link::Stage::Queued;
    queued_.push_back(&link);
    ConnectQueued();
}

void BrokerDoor::ConnectQueued() {
    while (!queued_.empty()) {
        Link& link = *queued_.front();
        const int broker = ConnectTo(broker_);
        // The broker's backlog is full for a moment: a login with the password is answered all the same, within its
        // time, once the broker has taken those before it.
        if (broker < 0 && errno == EAGAIN) {
            if (!evtimer_pending(retry_.get(), nullptr)) evtimer_add(retry_.get(), &kBrokerRetry);
            return;
        }
        queued_.pop_front();
        if (broker < 0) {
            Close(link);
            continue;
        }
        PassOn(link, broker);
    }
}

void BrokerDoor::PassOn(Link& link, int broker) {
    link.broker = bufferevent_socket_new(base_.get(), broker, BEV_OPT_CLOSE_ON_FREE);
    if (!link.broker) {
        close(broker);
        return Close(link);
    }
    link.stage = Link::Stage::Welcome;
    bufferevent_setwatermark(link.client, EV_READ, 0, 0);
    bufferevent_setcb(link.broker, OnRead, nullptr, OnEvent, &link);
    bufferevent_enable(link.broker, EV_READ | EV_WRITE);
    bufferevent_write(link.broker, link.login.data(), link.login.size());
    std::string().swap(link.login);
    // What came after the login, while it waited.
    Relay(link, link.client);
}

/// The broker's first answer tells whether the client has logged in. A refusal is passed on, and the broker hangs
/// up after it.
void BrokerDoor::ReadWelcome(Link& link) {
    const std::string_view start = Peek(bufferevent_get_input(link.broker), 7);
    const std::optional<Header> header = ReadHeader(start);
    if (!header || start.size() < header->size + 2) return;
    link.stage = Link::Stage::Open;
    if (uint8_t(start[0]) != kConnack || header->size == 0 || start[header->size + 1] != 0) return;
    StopWaiting(link);
    evtimer_del(link.deadline.get());
}

void BrokerDoor::Relay(Link& link, bufferevent* from) {
    bufferevent* to = link.Other(from);
    if (!to) return;
    if (from == link.client && link.notes) {
        link.notes->Pass(bufferevent_get_input(from), bufferevent_get_output(to));
    } else {
        bufferevent_write_buffer(to, bufferevent_get_input(from));
    }
    if (evbuffer_get_length(bufferevent_get_output(to)) <= kMostUnsent) return;
    bufferevent_disable(from, EV_READ);
    bufferevent_setwatermark(to, EV_WRITE, kMostUnsent / 2, 0);
    bufferevent_setcb(to, OnRead, OnDrained, OnEvent, &link);
}

void BrokerDoor::OnDrained(bufferevent* side, void* link) {
    Link& open = *static_cast<Link*>(link);
    if (open.stage == Link::Stage::Closing) {
        if (evbuffer_get_length(bufferevent_get_output(side)) == 0) open.door.Close(open);
        return;
    }
    bufferevent_setcb(side, OnRead, nullptr, OnEvent, link);
    bufferevent_enable(open.Other(side), EV_READ);
}

void BrokerDoor::OnEvent(bufferevent* side, short what, void* link) {
    if (what & (BEV_EVENT_EOF | BEV_EVENT_ERROR)) {
        Link& open = *static_cast<Link*>(link);
        open.door.Finish(open, side);
    }
}

void BrokerDoor::Finish(Link& link, bufferevent* gone) {
    bufferevent* left = link.Other(gone);
    bufferevent_free(gone);
    (gone == link.client ? link.client : link.broker) = nullptr;
    if (!left || evbuffer_get_length(bufferevent_get_output(left)) == 0) return Close(link);
    link.stage = Link::Stage::Closing;
    bufferevent_disable(left, EV_READ);
    bufferevent_setwatermark(left, EV_WRITE, 0, 0);
    bufferevent_setcb(left, nullptr, OnDrained, OnEvent, &link);
    evtimer_add(link.deadline.get(), &kLoginTime);
}

void BrokerDoor::OnDeadline(int, short, void* link) {
    Link& open = *static_cast<Link*>(link);
    if (open.waiting || open.stage == Link::Stage::Closing) open.door.Close(open);
}

void BrokerDoor::StopWaiting(Link& link) {
    if (!std::exchange(link.waiting, false)) return;
    const auto from = waiting_.find(link.group);
    std::erase(from->second, &link);
    if (from->second.empty()) waiting_.erase(from);
    --waitingInAll_;
}

void BrokerDoor::Close(Link& link) {
    StopWaiting(link);
    if (link.stage == Link::Stage::Queued) std::erase(queued_, &link);
    if (link.stage == Link::Stage::Handshake) {
        handshaking_.erase(link.admitted);
        handshakes_->Cancel(link.admitted);
    }
    links_.erase(&link);
}

}  // namespace gf
