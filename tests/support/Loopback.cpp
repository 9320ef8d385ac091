#include "support/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace gf {
namespace {

/// A TCP socket to or on a port of 127.0.0.1.
class LoopbackSocket {
public:
    explicit LoopbackSocket(int port) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        address_.sin_family = AF_INET;
        address_.sin_port = htons(static_cast<uint16_t>(port));
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { close(descriptor_); }

    bool Connects() { return connect(descriptor_, Address(), sizeof address_) == 0; }

    int Bound() {
        socklen_t length = sizeof address_;
        if (bind(descriptor_, Address(), sizeof address_) != 0 || getsockname(descriptor_, Address(), &length) != 0)
            throw std::runtime_error("No port of 127.0.0.1 is free");
        return ntohs(address_.sin_port);
    }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address_); }

    int descriptor_;
    sockaddr_in address_{};
};

}  // namespace

int FreeLoopbackPort() { return LoopbackSocket(0).Bound(); }

bool IsListening(int port) { return LoopbackSocket(port).Connects(); }

}  // namespace gf
