#pragma once

#include <string>

namespace gf {

/// Hosts in network namespaces of the test's own, on one bridge of a private range that exists only inside them, so
/// that a test can cut two of them off from each other. Host 0 holds the bridge, and the thread that makes this enters
/// it until this goes: the sockets that it and the threads that it starts open, and the processes that it starts, are
/// that host's. The others are started with Enter(). Needs root; made and removed with iproute2.
class PrivateNetwork {
public:
    /// Throws, saying why, when the namespaces cannot be made.
    explicit PrivateNetwork(int hosts);
    PrivateNetwork(const PrivateNetwork&) = delete;
    ~PrivateNetwork();

    std::string Address(int host) const;
    /// What to put before a command to run it on that host. Empty for host 0, the test's own.
    std::string Enter(int host) const;

    /// No packet passes between the two hosts any more, as when a link between two machines fails. The others still
    /// reach both.
    void Cut(int a, int b) const;
    void Mend(int a, int b) const;

private:
    std::string Name(int host) const;
    void Route(const char* change, int a, int b) const;
    /// Back to the test's own network, and the namespaces go.
    void Remove();

    const std::string prefix_;
    const int hosts_;
    int home_ = -1;
};

}  // namespace gf
