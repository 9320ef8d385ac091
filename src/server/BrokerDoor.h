#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/base/Files.h"

struct bufferevent;
struct event;
struct event_base;
struct ssl_ctx_st;
struct sockaddr_storage;

namespace gf {

class TlsHandshakes;

/// The broker's front: it takes every connection, plain or TLS, and passes it on to the broker behind once its first
/// packet is a login. One that has not logged in within seconds is closed, and only so many wait from one address and
/// from all, so that outsiders who never log in cannot keep the players out. TLS handshakes run on a thread apart from
/// the one that relays the players' packets. Nothing that anyone sends makes the door or the broker write to the log.
/// In the usual word, it is a proxy.
class BrokerDoor {
public:
    /// Takes over `listening`, a socket that listens, and passes each login on to the broker of that Unix socket,
    /// with the address that it came from before its password. Holds at most `connections` at once.
    BrokerDoor(int listening, ssl_ctx_st* tls, Path broker, int connections);
    BrokerDoor(const BrokerDoor&) = delete;
    /// Closes every connection.
    ~BrokerDoor();

private:
    struct Link;

    static void OnAcceptable(int listening, short, void* self);
    static void OnRead(bufferevent* side, void* link);
    static void OnDrained(bufferevent* side, void* link);
    static void OnEvent(bufferevent* side, short what, void* link);
    static void OnDeadline(int, short, void* link);
    static void OnHandshaken(int, short, void* self);

    /// Sockets that it has closed and that the handshakes' thread still holds.
    int Lingering() const;
    void Admit(int socket, const std::string& address, const std::string& group);
    /// Makes room for one more that waits from that group of addresses.
    void MakeRoomFor(const std::string& group);
    /// Reads from the client from now on.
    bool Open(Link& link, bufferevent* client);
    void ReadLogin(Link& link);
    /// Connects the queued logins to the broker, the oldest first, for as long as its socket has room for them.
    void ConnectQueued();
    void PassOn(Link& link, int broker);
    void ReadWelcome(Link& link);
    void Relay(Link& link, bufferevent* from);
    /// Sends on what the other side still has to send, then closes.
    void Finish(Link& link, bufferevent* gone);
    void StopWaiting(Link& link);
    void Close(Link& link);

    const Path broker_;
    const int connections_;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> tls_;
    std::unique_ptr<event_base, void (*)(event_base*)> base_;
    const int listening_;
    std::unique_ptr<event, void (*)(event*)> accepting_, resume_, retry_, handshaken_;
    std::unique_ptr<TlsHandshakes> handshakes_;

    // Only the thread of events touches these.
    std::unordered_map<Link*, std::unique_ptr<Link>> links_;
    /// Those that have not logged in yet, by group of addresses, the oldest first.
    std::map<std::string, std::deque<Link*>> waiting_;
    /// Logins that wait for room at the broker's socket, the oldest first.
    std::deque<Link*> queued_;
    /// Those whose TLS handshake runs, by their place among the admitted.
    std::unordered_map<uint64_t, Link*> handshaking_;
    int waitingInAll_ = 0;
    uint64_t admitted_ = 0;

    std::jthread loop_;
};

}  // namespace gf
