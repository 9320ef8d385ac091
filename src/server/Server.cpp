#include "server/Server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "server/WebService.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;

/// A login, the longest request, takes about a third of this.
constexpr size_t kMaxBodyBytes = 8192;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

/// Runs `open` again once the damaged file has been set aside, when `remakes` allows that.
template <class Open>
auto OpenRemaking(const Path& file, bool remakes, Open open) -> decltype(open()) {
    try {
        return open();
    } catch (const std::exception& damaged) {
        if (!remakes || !fs::exists(fs::symlink_status(file))) throw;
        const Path aside = SetAside(file);
        // A log of the old database would be played back into the new one.
        for (const char* companion : {"-wal", "-shm", "-journal"}) {
            const Path log = file.string() + companion;
            if (fs::exists(fs::symlink_status(log))) fs::rename(log, aside.string() + companion);
        }
        LogError(fmt::format("{} The damaged file was set aside as {}, and a new one made.", damaged.what(),
                             aside.string()));
        return open();
    }
}

std::string LoadKeyCode(const Path& file) {
    if (!fs::exists(file)) WriteFileSafely(file, SecureRandomText(kRijndaelSize) + "\n", FileAccess::OwnerOnly);
    const std::string keyCode(Trim(ReadFile(file).value_or("")));
    if (keyCode.size() != kRijndaelSize) throw std::runtime_error(file.string() + " must hold 32 characters");
    return keyCode;
}

/// Follows the names down from `folder` by comparing them with what is there, so a request never spells a path.
std::optional<std::string> ReadListed(Path folder, std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        std::error_code error;
        const auto found = std::ranges::find(fs::directory_iterator(folder, error), fs::directory_iterator(), name,
                                             [](const auto& entry) { return entry.path().filename().string(); });
        if (found == fs::directory_iterator()) return std::nullopt;
        folder = found->path();
    }
    return ReadFile(folder);
}

void Send(Response& response, const std::optional<std::string>& body, const char* type, int statusWithout = kNotFound) {
    if (body) return response.set_content(*body, type);
    response.status = statusWithout;
}

/// The library's size limit sees only a plain body of a stated length, and it does not check byte ranges.
httplib::Server::HandlerResponse RefuseUnboundedRequests(const Request& request, Response& response) {
    const_cast<Request&>(request).ranges.clear();
    const bool isBounded = request.method == "POST" && request.has_header("Content-Length") &&
                           !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
    if (request.method == "GET" || isBounded) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kBadRequest;
    return httplib::Server::HandlerResponse::Handled;
}

std::unique_ptr<httplib::Server> MakeHttpServer(const ServerOptions& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!secure->is_valid()) throw std::runtime_error("The certificate or its private key cannot be used");
    return secure;
}

}  // namespace

Server::Server(ServerOptions options)
    : options_(std::move(options)),
      keyCode_(OpenRemaking(options_.dataFolder / "keycode", options_.remakesDamagedFiles,
                            [this] { return LoadKeyCode(options_.dataFolder / "keycode"); })),
      webService_(std::make_unique<WebService>(
          keyCode_, options_.database.empty()
                        ? OpenRemaking(options_.dataFolder / "server.db3", options_.remakesDamagedFiles,
                                       [this] { return OpenSqliteStore(options_.dataFolder / "server.db3"); })
                        : OpenMariaDbStore(options_.database))),
      http_(MakeHttpServer(options_)) {
    AddRoutes();
    Listen();
}

Server::~Server() { http_->stop(); }

std::string Server::Address() const {
    const std::string host = Contains(options_.host, ":") ? "[" + options_.host + "]" : options_.host;
    return fmt::format("{}://{}:{}", options_.certificate.empty() ? "http" : "https", host, options_.port);
}

void Server::AddRoutes() {
    http_->set_pre_routing_handler(RefuseUnboundedRequests);
    http_->set_payload_max_length(kMaxBodyBytes);
    http_->set_exception_handler(
        [](const Request&, Response& response, std::exception_ptr) { response.status = kServerError; });

    http_->Post("/api", [this](const Request& request, Response& response) {
        const auto reply = webService_->Answer(request.get_param_value("ivkey"), request.get_param_value("query"),
                                               request.get_param_value("resultparam"));
        Send(response, reply, "text/plain", kBadRequest);
    });
    http_->Get(R"((/api)?/getdate\.php)", [](const Request&, Response& response) {
        response.set_content(DateTime::Now().ToString(), "text/plain");
    });
    http_->Get("/spreadsheet/ccc", [this](const Request& request, Response& response) {
        const std::string key = request.get_param_value("key"), tab = request.get_param_value("gid") + ".csv";
        std::optional<std::string> text = ReadListed(options_.dataFolder / "sheets", {key, tab});
        if (!text) text = ReadListed(options_.contentFolder / "sheets", {key, tab});
        Send(response, text, "text/csv; charset=utf-8");
    });
    http_->Get("/bundle", [this](const Request& request, Response& response) {
        Send(response, ReadListed(options_.contentFolder / "bundles", {request.get_param_value("myassetname")}),
             "application/zip");
    });
}

void Server::Listen() {
    http_->new_task_queue = [this] { return std::make_unique<httplib::ThreadPool>(options_.threads).release(); };
    http_->set_keep_alive_max_count(1);  // An idle connection would hold a thread.
    http_->set_tcp_nodelay(true);
    // The library's own options would let a second server share the port unnoticed.
    http_->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        socket_ = socket;
    });

    const std::string wanted = Address();
    if (options_.port == 0) {
        options_.port = http_->bind_to_any_port(options_.host);
    } else if (!http_->bind_to_port(options_.host, options_.port)) {
        options_.port = -1;
    }
    if (options_.port < 0) throw std::runtime_error("Could not listen on " + wanted);
    listen(socket_, SOMAXCONN);  // The library queues only five connections.

    listener_ = std::jthread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();  // Until then a stop would be lost.
}

}  // namespace gf
