#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/PrivateMariaDb.h"
#include "support/Loopback.h"
#include "support/PrivateNetwork.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace gf {

/// Two ejabberd nodes on loopback that form one cluster, each started with an ejabberd.yml of its own that includes
/// the repository's broker/ejabberd/glimmerfold.yml, as docs/hosting.md shows. They keep their records in a MariaDB of
/// their own, which web servers may share, and take the password in that file. On a PrivateNetwork, each node is host
/// 1, 2 ... and the database is on host 0 beside the test.
class BrokerCluster {
public:
    static constexpr int kNodes = 2;

    static constexpr const char* kNotInstalled =
        "ejabberd is not installed, so no broker cluster is tried. As root: apt-get install ejabberd erlang-p1-mysql";

    /// Where Debian's package put ejabberd; empty when it is not installed.
    static Path Installation();

    /// `settings` are more lines of each node's ejabberd.yml.
    explicit BrokerCluster(const Path& passwordFile, const PrivateNetwork* network = nullptr,
                           const std::string& settings = "");

    /// mqtt://ADDRESS:PORT, for a node from 0.
    std::string Address(int node) const;
    PrivateMariaDb& database() { return database_; }

    /// The members that the node names, as ejabberdctl list_cluster prints them; empty when it does not answer.
    std::vector<std::string> Members(int node) const;
    /// Stops the node at once, as a machine that fails would.
    void Kill(int node) const;
    /// Stops the node until it is thawed, as a machine that is too busy to answer would.
    void Freeze(int node) const;
    void Thaw(int node) const;
    /// Kills the node and starts it again at once, as a machine that reboots does.
    void Restart(int node);
    /// Waits until ejabberd runs on the node. Throws when it stops, or after a minute.
    void AwaitStarted(int node) { AwaitStarted(nodes_.at(node)); }
    /// What the node has logged.
    std::string Log(int node) const;

private:
    struct Node {
        int host = 0;
        std::string name;
        std::unique_ptr<LoopbackPort> port = std::make_unique<LoopbackPort>();
        std::unique_ptr<Process> epmd;
        std::unique_ptr<Process> process;
    };

    std::string HostAddress(int host) const;
    /// The start of every command line of Erlang's on that host.
    std::string Erlang(int host) const;
    /// An ejabberdctl command line for that node.
    std::string Control(const Node& node, const std::string& command) const;
    void AwaitStarted(Node& node) const;
    void Start(Node& node);
    Path Folder(const Node& node) const { return folder_ / node.name; }

    const Path installation_ = Installation();
    const PrivateNetwork* const network_;
    const TempFolder folder_;
    const Path passwordFile_;
    const std::string settings_;
    const std::string cookie_;
    const LoopbackPort databasePort_;
    PrivateMariaDb database_;
    const LoopbackPort epmdPort_;
    std::vector<Node> nodes_;
};

}  // namespace gf
