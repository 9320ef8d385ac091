#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct ssl_ctx_st;
struct ssl_st;

namespace gf {

/// The TLS handshakes of the broker's door, on a thread of their own, so that those who open handshakes without end
/// never hold up the packets of the players already in. A handshake costs milliseconds of work: it takes one step at
/// a time, from the address that it has served least lately, so that many from a few addresses cannot keep out one
/// from another, and one from an address that has just come is served next.
class TlsHandshakes {
public:
    /// A handshake that has ended. `tls` is open on `socket`, and both are the caller's; none when the handshake
    /// failed, and the socket is closed then.
    struct Done {
        uint64_t id = 0;
        int socket = -1;
        ssl_st* tls = nullptr;
    };

    /// `finished` is called on the handshakes' thread whenever some have ended, for another thread to take them.
    TlsHandshakes(ssl_ctx_st* tls, std::function<void()> finished);
    TlsHandshakes(const TlsHandshakes&) = delete;
    /// Closes every connection that is still handshaking or has not been taken.
    ~TlsHandshakes();

    /// Takes over the socket of a client that has just connected from that group of addresses.
    void Begin(uint64_t id, int socket, std::string group);
    /// Closes that one's connection, unless it has ended already: at once when its handshake has not begun.
    void Cancel(uint64_t id);
    /// Those that have ended since the last call.
    std::vector<Done> TakeDone();
    /// The sockets that it holds, those cancelled that it has not closed yet included.
    int held() const { return held_; }

private:
    struct Client;
    struct Group;

    void Run();
    void TakeOrders();
    /// One step of the handshake, as far as the bytes that have come allow.
    void Step(uint64_t id);
    void Drop(uint64_t id);
    void Forget(std::map<uint64_t, Client>::iterator client);
    bool Stopping();
    /// Tells the other thread.
    void Finish(Done done);
    void Wake() const;

    ssl_ctx_st* const tls_;
    const std::function<void()> finished_;
    const int events_, wake_;

    std::mutex mutex_;
    // Guarded by the mutex.
    /// Sockets and groups of addresses, by id.
    std::map<uint64_t, std::pair<int, std::string>> begun_;
    std::vector<uint64_t> cancelled_;
    std::vector<Done> done_;
    bool stopping_ = false;
    std::atomic<int> held_ = 0;

    // Only the handshakes' thread touches these.
    std::map<uint64_t, Client> clients_;
    /// By group of addresses.
    std::unordered_map<std::string, Group> groups_;
    uint64_t steps_ = 0;

    std::thread thread_;
};

}  // namespace gf
