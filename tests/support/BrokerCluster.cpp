/*
 * Runs a small ejabberd cluster for a test, out of child processes: a database for the records, a
 * port mapper for each host, and the Erlang nodes. The constructor does everything in order, from
 * compiling the repository's modules to joining the nodes, and throws with the output of the
 * process that failed. Later calls either send signals to a node's process or start a short-lived
 * control node that asks a running one. A restarted node comes up in the background, so callers
 * await it themselves.
 */
#include "support/BrokerCluster.h"

#include <fmt/format.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Strings.h"
#include "support/Loopback.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The limit of each single wait, not of the whole start, which goes through several of them.
constexpr auto kPatience = 60s;
/// The package's table definitions, of which the broker needs one.
constexpr const char* kTables = "/usr/share/ejabberd/sql/mysql.sql";

Path Shipped() { return ProgramFolder() / "broker" / "ejabberd"; }

// Cuts one statement out of the script, without its closing semicolon. If the file cannot be read
// or lacks the table, start is npos, the search for the semicolon from there finds nothing either,
// and the check below throws.
std::string TableOfRecords() {
    const std::string tables = ReadFile(kTables).value_or("");
    const size_t start = tables.find("CREATE TABLE mqtt_pub"), end = tables.find(';', start);
    if (end == std::string::npos) throw std::runtime_error(std::string("There is no table mqtt_pub in ") + kTables);
    return tables.substr(start, end - start);
}

/// Waits, for a while at most, until the command has ended. Gives its exit code.
int Ended(Process& command, const std::string& what) {
    for (const auto end = std::chrono::steady_clock::now() + kPatience; command.IsRunning();) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error(what + " took too long: " + command.Output());
        std::this_thread::sleep_for(10ms);
    }
    return command.ExitCode();
}

/// Waits, for a while at most, until the process listens on that port.
void AwaitListening(const std::string& address, int port, Process& process, const std::string& what) {
    // The port is tried before the process is looked at, so a process that has ended is noticed
    // only while nothing listens there.
    for (const auto end = std::chrono::steady_clock::now() + kPatience; !IsListening(address, port);) {
        if (!process.IsRunning() || std::chrono::steady_clock::now() > end)
            throw std::runtime_error(what + " did not start: " + process.Output());
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace

// The package's folder carries a version in its name, hence the search by prefix. The error code
// lets a library folder that does not exist count as an empty one, and ejabberd.app tells the real
// installation from other folders that begin alike.
Path BrokerCluster::Installation() {
    std::error_code absent;
    if (!fs::exists("/usr/bin/erl")) return {};
    for (const fs::path libraries : {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib"}) {
        for (const auto& entry : fs::directory_iterator(libraries, absent)) {
            if (entry.path().filename().string().starts_with("ejabberd-") &&
                fs::exists(entry.path() / "ebin" / "ejabberd.app"))
                return entry.path();
        }
    }
    return {};
}

// The order matters: the table and the compiled modules have to be there before a node starts, and
// a port mapper has to listen before its node registers with it. The nodes then boot side by side,
// because all are started before the first is awaited.
BrokerCluster::BrokerCluster(const Path& passwordFile, const PrivateNetwork* network, const std::string& settings)
    : network_(network),
      passwordFile_(passwordFile),
      settings_(settings),
      cookie_(SecureRandomText(20)),
      database_(databasePort_.number(), HostAddress(0)) {
    if (installation_.empty()) throw std::runtime_error("ejabberd is not installed");
    database_.Run(TableOfRecords());
    // The compiled modules land in the temporary folder, which Start puts on each node's code path
    // with -pa.
    Process compiler(fmt::format("cd '{}' && exec erlc -I include -pa ebin -o '{}' '{}'/*.erl", installation_.string(),
                                 folder_.path().string(), Shipped().string()));
    if (Ended(compiler, "Compiling the modules") != 0)
        throw std::runtime_error("The modules did not compile: " + compiler.Output());

    // A random part in the names keeps these nodes apart from those of another cluster on the same
    // machine.
    const std::string tag = SecureRandomText(6);
    for (int i = 0; i < kNodes; ++i) {
        Node& node = nodes_.emplace_back();
        node.host = network_ ? i + 1 : 0;
        node.name = fmt::format("glimmerfold{}-{}@{}", i + 1, tag, HostAddress(node.host));
        // Each host has a port mapper of its own, on the same port.
        if (network_ || i == 0) {
            const std::string address = HostAddress(node.host);
            node.epmd = std::make_unique<Process>(fmt::format("exec {}epmd -port {} -address 127.0.0.1,{}",
                                                              network_ ? network_->Enter(node.host) : "",
                                                              epmdPort_.number(), address));
            AwaitListening(address, epmdPort_.number(), *node.epmd, "epmd");
        }
        Start(node);
    }
    for (Node& node : nodes_) AwaitStarted(node);

    // The first node's records are kept; a joining node restarts with an empty spool folder of its own.
    for (size_t i = 1; i < nodes_.size(); ++i) {
        Process join(Control(nodes_[i], "join_cluster " + nodes_[0].name));
        if (Ended(join, "Joining the cluster") != 0)
            throw std::runtime_error("The nodes formed no cluster: " + join.Output() + nodes_[i].process->Output());
        // Joining restarts ejabberd on this node, so that it answered before the join says nothing
        // about now.
        AwaitStarted(nodes_[i]);
    }
}

std::string BrokerCluster::Address(int node) const {
    return fmt::format("mqtt://{}:{}", HostAddress(nodes_.at(node).host), nodes_.at(node).port->number());
}

std::vector<std::string> BrokerCluster::Members(int node) const {
    Process list(Control(nodes_.at(node), "list_cluster"));
    if (Ended(list, "Listing the cluster") != 0) return {};
    std::vector<std::string> members;
    for (const std::string& line : Split(list.Output(), '\n')) {
        // Node names have the form name@host, so this drops blank lines and other text.
        if (Contains(line, "@")) members.emplace_back(Trim(line));
    }
    return members;
}

void BrokerCluster::Kill(int node) const { nodes_.at(node).process->Signal(SIGKILL); }

void BrokerCluster::Freeze(int node) const {
    nodes_.at(node).process->Signal(SIGSTOP);
    // A signal takes effect some time after it is sent. Without this wait the node might still
    // answer a little after Freeze returns.
    AwaitStopped(nodes_.at(node).process->id());
}

void BrokerCluster::Thaw(int node) const { nodes_.at(node).process->Signal(SIGCONT); }

// The node keeps its name, port and folder, and so its spool and its place in the cluster, and its
// port mapper runs on. Returns before the node is up; AwaitStarted waits for that.
void BrokerCluster::Restart(int node) {
    Kill(node);
    nodes_.at(node).process->ExitCode();
    Start(nodes_.at(node));
}

std::string BrokerCluster::Log(int node) const {
    return ReadFile(Folder(nodes_.at(node)) / "ejabberd.log").value_or("") + nodes_.at(node).process->Output();
}

std::string BrokerCluster::HostAddress(int host) const { return network_ ? network_->Address(host) : "127.0.0.1"; }

/// Its own port mapper and cookie, on that host's address alone, and nodes that lose each other find out within ten
/// seconds, as docs/hosting.md sets them up. Two schedulers that sleep when idle: a node that spins a scheduler for
/// each core starts in seconds on an idle machine, but takes more than a minute where every core is busy with tests.
std::string BrokerCluster::Erlang(int host) const {
    std::string address = HostAddress(host);
    std::replace(address.begin(), address.end(), '.', ',');
    return fmt::format(
        "{}env ERL_EPMD_PORT={} ERL_LIBS='{}' ERL_CRASH_DUMP='{}' erl +S 2 +sbwt none +sbwtdcpu none +sbwtdio none "
        "-setcookie {} -start_epmd false -noinput -kernel inet_dist_use_interface '{{{}}}' -kernel net_ticktime 8",
        network_ ? network_->Enter(host) : "", epmdPort_.number(), installation_.parent_path().string(),
        (folder_ / "crash.dump").string(), cookie_, address);
}

// Each command runs in an Erlang node of its own, with a random name so that two at once do not
// clash. Being hidden, it does not show up among the cluster's visible nodes.
std::string BrokerCluster::Control(const Node& node, const std::string& command) const {
    return fmt::format("exec {} -name control-{}@{} -hidden -s ejabberd_ctl -extra {} {}", Erlang(node.host),
                       SecureRandomText(6), HostAddress(node.host), node.name, command);
}

/// Until ejabberd itself says so, the port might be another's and the node about to stop.
void BrokerCluster::AwaitStarted(Node& node) const {
    AwaitListening(HostAddress(node.host), node.port->number(), *node.process, node.name);
    // The pause is in the loop's step, so it comes only after a try that failed.
    for (const auto end = std::chrono::steady_clock::now() + kPatience;; std::this_thread::sleep_for(100ms)) {
        Process status(Control(node, "status"));
        if (Ended(status, "Asking " + node.name) == 0) return;
        if (!node.process->IsRunning() || std::chrono::steady_clock::now() > end)
            throw std::runtime_error(node.name + " did not start: " + node.process->Output());
    }
}

void BrokerCluster::Start(Node& node) {
    const Path folder = Folder(node);
    fs::create_directories(folder / "spool");
    // The macros fill in what the included glimmerfold.yml leaves to each host. The caller's
    // settings follow as top-level lines, so they need their own indentation and line breaks.
    WriteFileSafely(folder / "ejabberd.yml",
                    fmt::format("define_macro:\n"
                                "  BROKER_ADDRESS: \"{}\"\n"
                                "  BROKER_PORT: {}\n"
                                "  BROKER_TLS: false\n"
                                "  PASSWORD_CHECK: \"{} {}\"\n"
                                "  DATABASE_HOST: \"{}\"\n"
                                "  DATABASE_PORT: {}\n"
                                "  DATABASE: game\n"
                                "  DATABASE_USER: test\n"
                                "  DATABASE_PASSWORD: \"\"\n"
                                "include_config_file: {}\n{}",
                                HostAddress(node.host), node.port->number(), (Shipped() / "check-password").string(),
                                passwordFile_.string(), HostAddress(0), databasePort_.number(),
                                (Shipped() / "glimmerfold.yml").string(), settings_));
    // With exec no shell stays in between to take the signals of Kill and Freeze in the node's
    // stead. Mnesia's folder has to arrive as an Erlang string, so the double quotes are inside
    // the single ones that the shell removes.
    node.process = std::make_unique<Process>(fmt::format(
        "EJABBERD_CONFIG_PATH='{0}/ejabberd.yml' EJABBERD_LOG_PATH='{0}/ejabberd.log' exec {1} -name {2} -pa '{3}' "
        "-mnesia dir '\"{0}/spool\"' -s ejabberd",
        folder.string(), Erlang(node.host), node.name, folder_.path().string()));
}

}  // namespace gf
