/*
 * Builds a small network out of Linux namespaces by composing shell scripts, then moves the
 * calling thread into host 0's namespace. Each further host has a veth pair, with eth0 on its own
 * side and a port of host 0's bridge on the other. Names carry the process id, by which a later
 * process recognises what a dead one left behind.
 */
#include "support/PrivateNetwork.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "support/Process.h"

namespace gf {
namespace {

constexpr const char* kNamespaces = "glimmerfold-";
/// 10.213.0.0/24, which exists only inside the namespaces.
constexpr const char* kRange = "10.213.0.";
// The last part of host 0's address. Other hosts use their own number, so those from 1 to 253 stay
// clear of it.
constexpr int kBridgeHost = 254;

/// Runs a shell script to its end, and throws with its output when it fails.
void Run(const std::string& script) {
    Process process(script);
    if (process.ExitCode() != 0) throw std::runtime_error(script + ": " + process.Output());
}

/// Namespaces that an earlier test process left when it died: their names hold its id.
void RemoveOrphans() {
    // From glimmerfold-4711-0-2 the shell cuts the prefix and then everything from the next dash,
    // leaving 4711. kill -0 sends no signal and only tells whether that process exists, so the
    // namespaces of running tests stay.
    Run(
        fmt::format("for n in $(ip netns list | sed -n 's/^\\({0}\\([0-9]*\\)-[^ ]*\\).*/\\1/p'); do "
                    "p=${{n#{0}}}; p=${{p%%-*}}; kill -0 $p 2>/dev/null || ip netns delete $n; done",
                    kNamespaces));
}

// The counter keeps several networks of one process apart: process 4711 gets glimmerfold-4711-0-
// and then glimmerfold-4711-1-.
std::string Prefix() {
    static std::atomic<int> made = 0;
    return fmt::format("{}{}-{}-", kNamespaces, getpid(), made++);
}

}  // namespace

PrivateNetwork::PrivateNetwork(int hosts) : prefix_(Prefix()), hosts_(hosts) {
    if (geteuid() != 0) throw std::runtime_error("it takes root");
    RemoveOrphans();
    // With set -e the first command that fails ends the script, so Run throws instead of leaving a
    // partial network unnoticed.
    std::string script = "set -e\n";
    for (int host = 0; host <= hosts_; ++host) {
        script += fmt::format("ip netns add {0}\nip -n {0} link set lo up\n", Name(host));
    }
    script += fmt::format(
        "ip -n {0} link add bridge type bridge\nip -n {0} addr add {1}/24 dev bridge\n"
        "ip -n {0} link set bridge up\n",
        Name(0), Address(0));
    for (int host = 1; host <= hosts_; ++host) {
        script += fmt::format(
            "ip -n {0} link add port{2} type veth peer name eth0 netns {1}\n"
            "ip -n {0} link set port{2} master bridge up\n"
            "ip -n {1} addr add {3}/24 dev eth0\nip -n {1} link set eth0 up\n",
            Name(0), Name(host), host, Address(host));
    }
    try {
        Run(script);
        // A network namespace belongs to a thread, so the thread's own entry is opened, and before
        // setns, while it still names the way back.
        home_ = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        const int bridge = open(("/run/netns/" + Name(0)).c_str(), O_RDONLY | O_CLOEXEC);
        const bool entered = home_ >= 0 && bridge >= 0 && setns(bridge, CLONE_NEWNET) == 0;
        if (bridge >= 0) close(bridge);
        if (!entered) throw std::runtime_error("could not enter " + Name(0));
    } catch (...) {
        // A constructor that throws gets no destructor call, so whatever was made is removed here.
        Remove();
        throw;
    }
}

PrivateNetwork::~PrivateNetwork() { Remove(); }

void PrivateNetwork::Remove() {
    if (home_ >= 0) {
        // setns moves only the calling thread, so the object must be destroyed on the thread that
        // made it.
        setns(home_, CLONE_NEWNET);
        close(home_);
        home_ = -1;
    }
    std::string script;
    for (int host = 0; host <= hosts_; ++host) script += "ip netns delete " + Name(host) + " 2>/dev/null; ";
    // The exit code is ignored because after a failed start some of these namespaces may not
    // exist.
    Process(script).ExitCode();
}

std::string PrivateNetwork::Name(int host) const { return prefix_ + std::to_string(host); }

std::string PrivateNetwork::Address(int host) const { return kRange + std::to_string(host == 0 ? kBridgeHost : host); }

std::string PrivateNetwork::Enter(int host) const { return host == 0 ? "" : "ip netns exec " + Name(host) + " "; }

// A blackhole route drops what each sends to the other, so nothing passes either way.
void PrivateNetwork::Route(const char* change, int a, int b) const {
    Run(fmt::format("ip -n {0} route {2} blackhole {3}/32 && ip -n {1} route {2} blackhole {4}/32", Name(a), Name(b),
                    change, Address(b), Address(a)));
}

void PrivateNetwork::Cut(int a, int b) const { Route("add", a, b); }

// Deletes the routes that Cut added. Without them the ip command fails and this throws.
void PrivateNetwork::Mend(int a, int b) const { Route("delete", a, b); }

}  // namespace gf
