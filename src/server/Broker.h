#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "engine/base/Files.h"

namespace gf {

struct BrokerOptions {
    /// Holds its records and the configuration that it runs with.
    Path dataFolder;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// With both, it serves TLS.
    Path certificate, privateKey;
    /// Holds the password that every connection must give.
    Path passwordFile;
    /// Lifetimes of records in place of the broker's own, for the roots that it names: "chatdata=600 *=3600".
    std::string recordLifetimes;
    /// Connections held at once, each of which takes two descriptors. Lowered to what the process may open.
    int connections = 8000;
};

class BrokerDoor;

/// Runs Mosquitto, configured by the repository's "broker" folder, for as long as it lives, behind a door of its own
/// that takes the connections. It lets in only those who give the password.
class Broker {
public:
    /// Listens by the time it returns. Throws std::runtime_error with a message for the operator.
    explicit Broker(BrokerOptions options);
    Broker(const Broker&) = delete;
    /// Waits until the records are saved.
    ~Broker();

    int port() const { return options_.port; }
    pid_t processId() const { return process_; }
    /// Such as "mqtt://127.0.0.1:8471".
    std::string Address() const;

private:
    Path WriteConfiguration() const;
    void Start(const Path& configuration);
    void AwaitListening() const;
    /// Where Mosquitto listens, for the door alone.
    Path InnerSocket() const;

    BrokerOptions options_;
    pid_t process_ = 0;
    std::unique_ptr<BrokerDoor> door_;
};

}  // namespace gf
