#include "server/Broker.h"

#include <fmt/format.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <thread>

#include "engine/base/Strings.h"
#include "server/BrokerDoor.h"
#include "server/Listening.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Debian keeps it out of an ordinary user's PATH.
constexpr const char* kInstalledProgram = "/usr/sbin/mosquitto";
constexpr int kNotInstalled = 127;

/// Descriptors kept back from the door's connections for the rest of the process.
constexpr rlim_t kOtherFiles = 128;

int ConnectionsAllowed(int wanted) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur == RLIM_INFINITY) return wanted;
    return int(std::min<rlim_t>(wanted, files.rlim_cur > 2 * kOtherFiles ? (files.rlim_cur - kOtherFiles) / 2 : 1));
}

/// A Unix socket that connects to that path; -1 when nothing listens there.
int ConnectTo(const Path& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

}  // namespace

Broker::Broker(BrokerOptions options) : options_(std::move(options)) {
    if (!fs::exists(options_.passwordFile)) throw std::runtime_error("The broker needs a password file");
    if (InnerSocket().native().size() >= sizeof sockaddr_un::sun_path)
        throw std::runtime_error("The broker's folder has too long a name: " + options_.dataFolder.string());
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> tls(MakeTls(options_.certificate, options_.privateKey),
                                                           SSL_CTX_free);
    const int listening = ListenOn(options_.host, options_.port);
    if (listening < 0) throw std::runtime_error("Could not listen on " + Address());
    options_.port = PortOf(listening);
    try {
        std::error_code ignored;
        fs::remove(InnerSocket(), ignored);  // Left by a broker that was killed.
        Start(WriteConfiguration());
        AwaitListening();
    } catch (...) {
        close(listening);
        throw;
    }
    door_ =
        std::make_unique<BrokerDoor>(listening, tls.release(), InnerSocket(), ConnectionsAllowed(options_.connections));
}

Broker::~Broker() {
    door_.reset();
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
    *text += fmt::format("acl_file {}\npersistence_location {}/\nlistener 0 {}\n", (shipped / "access.acl").string(),
                         folder.string(), InnerSocket().string());
    *text += fmt::format("plugin {}\nplugin_opt_password_file {}\nplugin_opt_records_file {}\n",
                         (shipped / "shared-password.so").string(), fs::absolute(options_.passwordFile).string(),
                         (folder / "records").string());
    if (!options_.recordLifetimes.empty())
        *text += fmt::format("plugin_opt_record_lifetimes {}\n", options_.recordLifetimes);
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
    umask(S_IRWXG | S_IRWXO);  // Its socket is for the door alone.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const char* program : {"mosquitto", kInstalledProgram})
        execlp(program, program, "-c", configuration.c_str(), nullptr);
    _exit(kNotInstalled);
}

Path Broker::InnerSocket() const { return fs::absolute(options_.dataFolder) / "mosquitto.sock"; }

void Broker::AwaitListening() const {
    int socket = -1;
    while ((socket = ConnectTo(InnerSocket())) < 0) {
        if (int status = 0; waitpid(process_, &status, WNOHANG) == process_) {
            const bool missing = WIFEXITED(status) && WEXITSTATUS(status) == kNotInstalled;
            throw std::runtime_error(missing ? "Mosquitto is not installed" : "The broker did not start");
        }
        std::this_thread::sleep_for(10ms);
    }
    close(socket);
    fs::permissions(InnerSocket(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace gf
