#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/PrivateMariaDb.h"
#include "support/Loopback.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace gf {

/// Two ejabberd nodes on loopback that form one cluster, each started with an ejabberd.yml of its own that includes
/// the repository's broker/ejabberd/glimmerfold.yml, as docs/hosting.md shows. They keep their records in a MariaDB of
/// their own, which web servers may share, and take the password in that file.
class BrokerCluster {
public:
    static constexpr int kNodes = 2;

    static constexpr const char* kNotInstalled =
        "ejabberd is not installed, so no broker cluster is tried. As root: apt-get install ejabberd erlang-p1-mysql";

    /// Where Debian's package put ejabberd; empty when it is not installed.
    static Path Installation();

    explicit BrokerCluster(const Path& passwordFile);

    /// mqtt://127.0.0.1:PORT, for a node from 0.
    std::string Address(int node) const;
    PrivateMariaDb& database() { return database_; }

private:
    struct Node {
        std::string name;
        std::unique_ptr<LoopbackPort> port = std::make_unique<LoopbackPort>();
        std::unique_ptr<Process> process;
    };

    std::string Erlang() const;
    /// An ejabberdctl command line for that node.
    std::string Control(const Node& node, const std::string& command) const;
    void AwaitStarted(Node& node) const;
    void Start(Node& node, const Path& passwordFile);

    const Path installation_ = Installation();
    const TempFolder folder_;
    const std::string cookie_;
    const LoopbackPort databasePort_;
    PrivateMariaDb database_;
    const LoopbackPort epmdPort_;
    Process epmd_;
    std::vector<Node> nodes_;
};

}  // namespace gf
