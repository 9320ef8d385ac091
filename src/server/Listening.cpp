/*
 * Prepares what a server needs to take connections: a listening socket, a TLS context and an event
 * base, and names the group that a client's address belongs to. The functions don't depend on each
 * other, except that PortOf is meant for a socket that is already bound. Sockets, contexts and
 * bases made here belong to the caller, who must release them.
 */
#include "server/Listening.h"

#include <arpa/inet.h>
#include <event2/event.h>
#include <event2/thread.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace gf {

// Tries the addresses that the host resolves to, in the resolver's order, and keeps the first that
// can be bound and listened on. A name with several addresses still yields one socket.
int ListenOn(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int socket = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        // Lets a restarted server bind its port while connections of the previous run linger in
        // TIME_WAIT.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (socket >= 0 && bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0) {
            return socket;
        }
        if (socket >= 0) close(socket);
    }
    return -1;
}

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<sockaddr_in&>(address).sin_port);
}

std::string AddressGroup(const sockaddr& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.sa_family == AF_INET) {
        return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    }
    if (address.sa_family != AF_INET6) return "";
    in6_addr bytes = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    // An IPv4 client of an IPv6 socket appears in this form, with its address in the last four of
    // the sixteen bytes. Without this case all such clients would share one /64, since their first
    // eight bytes are zero.
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) return inet_ntop(AF_INET, &bytes.s6_addr[12], text, sizeof text);
    constexpr size_t kHomeBytes = 8;
    std::fill(std::begin(bytes.s6_addr) + kHomeBytes, std::end(bytes.s6_addr), 0);
    return std::string(inet_ntop(AF_INET6, &bytes, text, sizeof text)) + "/64";
}

ssl_ctx_st* MakeTls(const Path& certificate, const Path& privateKey) {
    if (certificate.empty()) return nullptr;
    SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
    // The last check proves that key and certificate belong together; a failure at any step frees
    // the context below.
    if (tls && SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION) &&
        SSL_CTX_use_certificate_chain_file(tls, certificate.c_str()) == 1 &&
        SSL_CTX_use_PrivateKey_file(tls, privateKey.c_str(), SSL_FILETYPE_PEM) == 1 &&
        SSL_CTX_check_private_key(tls) == 1) {
        return tls;
    }
    SSL_CTX_free(tls);
    throw std::runtime_error("The certificate or its private key cannot be used");
}

event_base* MakeBase() {
    static const int threadsReady = evthread_use_pthreads();  // Before any base, so workers may wake one.
    if (threadsReady != 0) throw std::runtime_error("The events library has no threads");
    return event_base_new();
}

}  // namespace gf
