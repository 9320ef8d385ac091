#include "support/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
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

    bool Binds() { return bind(descriptor_, Address(), sizeof address_) == 0; }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address_); }

    int descriptor_;
    sockaddr_in address_{};
};

}  // namespace

int FreeLoopbackPort() {
    constexpr int kLowest = 20000, kHighest = 32000, kTries = 1000;
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> ports(kLowest, kHighest);
    for (int i = 0; i < kTries; ++i) {
        if (const int port = ports(random); LoopbackSocket(port).Binds()) return port;
    }
    throw std::runtime_error("No port of 127.0.0.1 is free");
}

bool IsListening(int port) { return LoopbackSocket(port).Connects(); }

}  // namespace gf
