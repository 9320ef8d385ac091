#pragma once

#include <string>

namespace gf {

/// A TCP port of 127.0.0.1 that was free when chosen, for a server that another process is to start. Until this goes,
/// no other test of this machine chooses it. It lies below the ports that the system hands out, so that no other socket
/// takes it by chance before that server binds it.
class LoopbackPort {
public:
    LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    ~LoopbackPort();

    int number() const { return number_; }

private:
    int number_ = 0;
};

/// Whether something accepts connections on that port of 127.0.0.1.
bool IsListening(int port);
/// The same on an IPv4 address, such as a host's of a PrivateNetwork.
bool IsListening(const std::string& address, int port);

}  // namespace gf
