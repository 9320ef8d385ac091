#include "support/Loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>

namespace gf {
namespace {

/// A TCP socket to or on a port of 127.0.0.1, or of another address of the test's own.
class LoopbackSocket {
public:
    explicit LoopbackSocket(int port, in_addr_t address = htonl(INADDR_LOOPBACK))
        : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        address_.sin_family = AF_INET;
        address_.sin_port = htons(static_cast<uint16_t>(port));
        address_.sin_addr.s_addr = address;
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

/// The tests of a machine share a file, and each holds a lock on the byte of every port that it has chosen. The system
/// drops a process's locks when it ends, however it ends. Those locks belong to the process, so it also keeps a list.
class Reservations {
public:
    bool Take(int port) {
        const std::lock_guard lock(mutex_);
        if (held_.contains(port) || !Lock(port, F_WRLCK)) return false;
        held_.insert(port);
        return true;
    }
    void Give(int port) {
        const std::lock_guard lock(mutex_);
        Lock(port, F_UNLCK);
        held_.erase(port);
    }

private:
    bool Lock(int port, short kind) const {
        struct flock range = {};
        range.l_type = kind;
        range.l_whence = SEEK_SET;
        range.l_start = port;
        range.l_len = 1;
        return file_ < 0 || fcntl(file_, F_SETLK, &range) == 0;
    }

    /// Never closed, since closing any descriptor of the file would drop all of the process's locks on it. Without it,
    /// as when another user made it, only the list keeps ports apart.
    const int file_ = open((std::filesystem::temp_directory_path() / "glimmerfold-test-ports").c_str(),
                           O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    std::mutex mutex_;
    std::set<int> held_;
};

Reservations& Shared() {
    static Reservations reservations;
    return reservations;
}

}  // namespace

LoopbackPort::LoopbackPort() {
    constexpr int kLowest = 20000, kHighest = 32000, kTries = 1000;
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> ports(kLowest, kHighest);
    for (int i = 0; i < kTries && number_ == 0; ++i) {
        const int port = ports(random);
        if (!Shared().Take(port)) continue;
        if (LoopbackSocket(port).Binds())
            number_ = port;
        else
            Shared().Give(port);
    }
    if (number_ == 0) throw std::runtime_error("No port of 127.0.0.1 is free");
}

LoopbackPort::~LoopbackPort() { Shared().Give(number_); }

bool IsListening(int port) { return LoopbackSocket(port).Connects(); }

bool IsListening(const std::string& address, int port) {
    return LoopbackSocket(port, inet_addr(address.c_str())).Connects();
}

}  // namespace gf
