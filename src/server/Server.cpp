#include "server/Server.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "server/HttpFront.h"
#include "server/WebService.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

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

/// Drawn at the first start, into a file that only its owner may read.
std::string LoadSecret(const Path& file) {
    if (!fs::exists(file)) WriteFileSafely(file, SecureRandomText(kRijndaelSize) + "\n", FileAccess::OwnerOnly);
    const std::string secret(Trim(ReadFile(file).value_or("")));
    if (secret.size() != kRijndaelSize) throw std::runtime_error(file.string() + " must hold 32 characters");
    return secret;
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

HttpAnswer Send(const std::optional<std::string>& body, const char* type) {
    if (body) return {.type = type, .body = *body};
    return {.status = kNotFound};
}

}  // namespace

Server::Server(ServerOptions options)
    : options_(std::move(options)),
      keyCode_(OpenRemaking(options_.dataFolder / "keycode", options_.remakesDamagedFiles,
                            [this] { return LoadSecret(options_.dataFolder / "keycode"); })),
      brokerPassword_(LoadSecret(BrokerPasswordFile())),
      webService_(std::make_unique<WebService>(
          keyCode_, options_.database.empty()
                        ? OpenRemaking(options_.dataFolder / "server.db3", options_.remakesDamagedFiles,
                                       [this] {
                                           return OpenSqliteStore(options_.dataFolder / "server.db3",
                                                                  options_.storeBytes);
                                       })
                        : OpenMariaDbStore(options_.database, options_.storeBytes))),
      http_(std::make_unique<HttpFront>(options_, [this](const HttpAsk& ask) { return Answer(ask); })) {
    options_.port = http_->port();
}

Server::~Server() = default;

Path Server::BrokerPasswordFile() const { return options_.dataFolder / "brokerpassword"; }

std::string Server::Address() const {
    const std::string host = Contains(options_.host, ":") ? "[" + options_.host + "]" : options_.host;
    return fmt::format("{}://{}:{}", options_.certificate.empty() ? "http" : "https", host, options_.port);
}

HttpAnswer Server::Answer(const HttpAsk& ask) const {
    if (ask.isPost) {
        if (ask.path != "/api") return {.status = kNotFound};
        const auto reply = webService_->Answer(ask.Field("ivkey"), ask.Field("query"), ask.Field("resultparam"));
        return {
            .status = reply ? kOk : kBadRequest, .type = "text/plain", .body = reply.value_or(std::string(kRefusal))};
    }
    if (ask.path == "/getdate.php" || ask.path == "/api/getdate.php") {
        return {.type = "text/plain", .body = DateTime::Now().ToString()};
    }
    if (ask.path == "/spreadsheet/ccc") {
        const std::string key = ask.Field("key"), tab = ask.Field("gid") + ".csv";
        std::optional<std::string> text = ReadListed(options_.dataFolder / "sheets", {key, tab});
        if (!text) text = ReadListed(options_.contentFolder / "sheets", {key, tab});
        return Send(text, "text/csv; charset=utf-8");
    }
    if (ask.path == "/bundle") {
        return Send(ReadListed(options_.contentFolder / "bundles", {ask.Field("myassetname")}), "application/zip");
    }
    return {.status = kNotFound};
}

}  // namespace gf
