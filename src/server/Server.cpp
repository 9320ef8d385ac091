#include "server/Server.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "server/HttpFront.h"
#include "server/WebService.h"
#include "server/store/RemakingStore.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

/// Each file that one opening may find damaged: a database and the three beside it.
constexpr int kMostDamagedFiles = 4;

/// Sets the damaged file aside under a dated name, and says so. A log of the old database beside it would be played
/// back into the new one, so it goes too.
Server::Remade SetAsideDamaged(const DamagedFile& damaged) {
    const Server::Remade remade{damaged.file, SetAside(damaged.file)};
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const Path log = damaged.file.string() + companion;
        if (fs::exists(fs::symlink_status(log))) fs::rename(log, remade.aside.string() + companion);
    }
    LogError(fmt::format("{} The damaged file was set aside as {}, and a new one made.", damaged.what(),
                         remade.aside.string()));
    return remade;
}

/// Runs `open` again once the damaged file that it threw for has been set aside, when `remakes` allows that, and tells
/// `remade` of it. The disk's refusals, and whatever else goes wrong, reach the caller with every file as it was.
template <class Open, class Remade>
auto OpenRemaking(bool remakes, const Remade& remade, Open open) -> decltype(open()) {
    for (int damagedFiles = 0;; ++damagedFiles) {
        try {
            return open();
        } catch (const DamagedFile& damaged) {
            if (!remakes || damagedFiles == kMostDamagedFiles) throw;
            remade(SetAsideDamaged(damaged));
        }
    }
}

/// A secret that an operator copied in as others may read it is closed to them, as the ones drawn here are.
void KeepToOwner(const Path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
    if (error || !fs::is_regular_file(status) || (status.permissions() & kOthers) == fs::perms::none) return;
    if (chmod(file.c_str(), S_IRUSR | S_IWUSR) != 0) {
        throw std::runtime_error(
            fmt::format("{0} is open to others than its owner, who alone can mend that: chmod 600 {0}", file.string()));
    }
    LogError(
        fmt::format("{} was open to others than its owner, and is now readable by its owner alone", file.string()));
}

/// Drawn at the first start, into a file that only its owner may read.
std::string LoadSecret(const Path& file) {
    if (!fs::exists(fs::symlink_status(file))) {
        WriteFileSafely(file, SecureRandomText(kRijndaelSize) + "\n", FileAccess::OwnerOnly);
    } else if (!fs::is_regular_file(file)) {
        throw DamagedFile(file, file.string() + " is no file");
    }
    KeepToOwner(file);
    const std::optional<std::string> bytes = ReadFile(file);
    const int unread = errno;
    if (!bytes && DiskRefusalOf(unread)) throw DiskError(unread, file, file.string() + " cannot be read");
    const std::string secret(Trim(bytes.value_or("")));
    if (secret.size() != kRijndaelSize) throw DamagedFile(file, file.string() + " must hold 32 characters");
    // One drawn here holds digits and letters, and one that an operator chose is typed and pasted: either way only
    // printable ASCII. The file holds no check of its own, so a changed character that is still one of those cannot
    // be told.
    if (!std::ranges::all_of(secret, [](char letter) { return letter > ' ' && letter <= '~'; }))
        throw DamagedFile(file, file.string() + " holds a byte that no typed key has: it is damaged");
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
      keyCode_(OpenRemaking(options_.remakesDamagedFiles, KeepRemade(),
                            [this] { return LoadSecret(options_.dataFolder / "keycode"); })),
      brokerPassword_(OpenRemaking(options_.remakesDamagedFiles, KeepRemade(),
                                   [this] { return LoadSecret(BrokerPasswordFile()); })),
      webService_(std::make_unique<WebService>(keyCode_, OpenStore())),
      http_(std::make_unique<HttpFront>(options_, [this](const HttpAsk& ask) { return Answer(ask); })) {
    options_.port = http_->port();
}

void Server::TellOfALostDatabase(const Path& file) {
    const fs::file_status status = fs::symlink_status(file);
    if (!fs::exists(status)) {
        LogError(fmt::format("{} was missing, and a new one is made", file.string()));
        remade_.push_back({file, {}});
    } else if (std::error_code unread; fs::is_regular_file(status) && fs::file_size(file, unread) == 0 && !unread) {
        // An emptied file makes the database drop its log, which may hold all of it.
        remade_.push_back(SetAsideDamaged(DamagedFile(file, file.string() + " is empty.")));
    }
}

std::function<void(Server::Remade)> Server::KeepRemade() {
    return [this](Remade remade) { remade_.push_back(std::move(remade)); };
}

std::unique_ptr<Store> Server::OpenStore() {
    if (!options_.database.empty()) return OpenMariaDbStore(options_.database, options_.storeBytes);
    const Path file = options_.dataFolder / "server.db3";
    if (options_.remakesDamagedFiles && hasRun_) TellOfALostDatabase(file);
    const auto open = [this, file] { return OpenSqliteStore(file, options_.storeBytes); };
    std::unique_ptr<Store> store = OpenRemaking(options_.remakesDamagedFiles, KeepRemade(), open);
    // Once it runs, the server goes on answering: stopping it would stop every player at once.
    const auto tell = [this](const Remade& remade) {
        if (options_.remadeWhileRunning) options_.remadeWhileRunning(remade.file, remade.aside);
    };
    return std::make_unique<RemakingStore>(
        std::move(store), [tell](const DamagedFile& damaged) { tell(SetAsideDamaged(damaged)); },
        [open, tell] { return OpenRemaking(true, tell, open); });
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
