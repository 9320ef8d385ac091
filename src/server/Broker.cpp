#include "server/Broker.h"

#include <fmt/format.h>
#include <netdb.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "engine/base/Strings.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Debian keeps it out of an ordinary user's PATH.
constexpr const char* kInstalledProgram = "/usr/sbin/mosquitto";
constexpr int kNotInstalled = 127;

/// A TCP socket for one address.
class Socket {
public:
    Socket(const std::string& host, int port) {
        const addrinfo wanted{.ai_socktype = SOCK_STREAM};
        if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &address_) != 0)
            throw std::runtime_error("There is no address " + host);
        descriptor_ = socket(address_->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    }
    Socket(const Socket&) = delete;
    ~Socket() {
        close(descriptor_);
        freeaddrinfo(address_);
    }

    bool Connects() const { return connect(descriptor_, address_->ai_addr, address_->ai_addrlen) == 0; }

    /// The port that it got; none when the one asked for is taken.
    std::optional<int> Bind() const {
        const int yes = 1;
        setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(descriptor_, address_->ai_addr, address_->ai_addrlen) != 0) return std::nullopt;
        char port[NI_MAXSERV] = {};
        getsockname(descriptor_, address_->ai_addr, &address_->ai_addrlen);
        getnameinfo(address_->ai_addr, address_->ai_addrlen, nullptr, 0, port, sizeof port, NI_NUMERICSERV);
        return ParseInt(port);
    }

private:
    addrinfo* address_ = nullptr;
    int descriptor_ = -1;
};

}  // namespace

Broker::Broker(BrokerOptions options) : options_(std::move(options)) {
    if (!fs::exists(options_.passwordFile)) throw std::runtime_error("The broker needs a password file");
    const std::optional<int> port = Socket(options_.host, options_.port).Bind();
    if (!port) throw std::runtime_error("Could not listen on " + Address());
    options_.port = *port;
    Start(WriteConfiguration());
    AwaitListening();
}

Broker::~Broker() {
    // Mosquitto listens a moment before it is ready to stop, and forgets a signal that comes then.
    do {
        kill(process_, SIGTERM);
        std::this_thread::sleep_for(50ms);
    } while (waitpid(process_, nullptr, WNOHANG) == 0);
}

std::string Broker::Address() const {
    const std::string host = Contains(options_.host, ":") ? "[" + options_.host + "]" : options_.host;
    return fmt::format("{}://{}:{}", options_.certificate.empty() ? "mqtt" : "mqtts", host, options_.port);
}

Path Broker::WriteConfiguration() const {
    const Path shipped = ProgramFolder() / "broker", folder = fs::absolute(options_.dataFolder);
    std::optional<std::string> text = ReadFile(shipped / "mosquitto.conf");
    if (!text) throw std::runtime_error("The broker's configuration is missing from " + shipped.string());

    // Started by root, it would otherwise become a user who cannot write to the folder.
    if (const passwd* user = getpwuid(geteuid())) *text += fmt::format("\nuser {}\n", user->pw_name);
    *text += fmt::format("acl_file {}\npersistence_location {}/\nlistener {} {}\n", (shipped / "access.acl").string(),
                         folder.string(), options_.port, options_.host);
    *text += fmt::format("plugin {}\nplugin_opt_password_file {}\n", (shipped / "shared-password.so").string(),
                         fs::absolute(options_.passwordFile).string());
    if (!options_.recordLifetimes.empty())
        *text += fmt::format("plugin_opt_record_lifetimes {}\n", options_.recordLifetimes);
    if (!options_.certificate.empty()) {
        *text += fmt::format("certfile {}\nkeyfile {}\n", fs::absolute(options_.certificate).string(),
                             fs::absolute(options_.privateKey).string());
    }
    WriteFileSafely(folder / "mosquitto.conf", *text, FileAccess::OwnerOnly);
    return folder / "mosquitto.conf";
}

void Broker::Start(const Path& configuration) {
    process_ = fork();
    if (process_ < 0) throw std::runtime_error("Could not start the broker");
    if (process_ > 0) return;
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);  // As a shell would start it: what this process ignores is its own business.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const char* program : {"mosquitto", kInstalledProgram})
        execlp(program, program, "-c", configuration.c_str(), nullptr);
    _exit(kNotInstalled);
}

void Broker::AwaitListening() const {
    while (!Socket(options_.host, options_.port).Connects()) {
        if (int status = 0; waitpid(process_, &status, WNOHANG) == process_) {
            const bool missing = WIFEXITED(status) && WEXITSTATUS(status) == kNotInstalled;
            throw std::runtime_error(missing ? "Mosquitto is not installed" : "The broker did not start");
        }
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace gf
