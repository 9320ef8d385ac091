#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace gf {

/// A socket that listens on 127.0.0.1, on a port that the system chose, for a stand-in broker of a test.
class LoopbackListener {
public:
    LoopbackListener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        listen(socket_, SOMAXCONN);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    ~LoopbackListener() { close(socket_); }

    std::string Address() const { return fmt::format("mqtt://127.0.0.1:{}", port_); }
    /// A connection that arrived within that time, or -1.
    int Accept(int milliseconds) const {
        pollfd waiting{.fd = socket_, .events = POLLIN};
        return poll(&waiting, 1, milliseconds) == 1 ? accept(socket_, nullptr, nullptr) : -1;
    }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), port_ = 0;
};

}  // namespace gf
