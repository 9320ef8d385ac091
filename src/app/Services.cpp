#include "app/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <mutex>

#include "app/Settings.h"
#include "app/StartRefusal.h"
#include "engine/FreshStart.h"
#include "engine/base/Log.h"
#include "engine/crypto/Rijndael.h"
#include "engine/device/FolderLock.h"
#include "engine/net/BrokenPipes.h"
#include "engine/net/Http.h"
#include "engine/realtime/RealtimeTransport.h"
#include "server/Server.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

/// The folders of the data folder, each of which the game makes where it is missing.
constexpr const char* kFolders[] = {"Db", "Icon", "Server", "csvdata", "BundleCache"};

std::optional<DiskError> serverRefusal;
std::vector<Server::Remade> remadeFiles;
/// Filled by the server's threads, and emptied by the game's.
std::mutex remadeInPlayMutex;
std::vector<Server::Remade> remadeInPlay;

const KeptForGood kept([] {
    serverRefusal.reset();
    remadeFiles.clear();
    const std::lock_guard lock(remadeInPlayMutex);
    remadeInPlay.clear();
});

void KeepRemadeInPlay(const Path& file, const Path& aside) {
    const std::lock_guard lock(remadeInPlayMutex);
    remadeInPlay.push_back({file, aside});
}

/// A file where one of the folders belongs would fail every write into it, start after start: it is set aside, and
/// the folder made.
void ClearTheWayForTheFolders() {
    for (const char* name : kFolders) {
        const Path folder = DataFolder() / name;
        if (!fs::exists(fs::symlink_status(folder)) || fs::is_directory(folder)) continue;
        try {
            const Path aside = SetAside(folder);
            fs::create_directory(folder);
            LogError(fmt::format("{} was damaged, a file where a folder belongs, and is kept as {}", folder.string(),
                                 aside.string()));
            remadeFiles.push_back({folder, aside});
        } catch (const std::exception& failure) {
            // A disk that refuses is told of in the player's language, once the launch screen has the words.
            if (!DiskErrorOf(failure)) throw;
            LogError(failure.what());
        }
    }
}

/// The folder's lock, whose refusals the player reads in their language.
std::unique_ptr<FolderLock> LockTheFolder() {
    try {
        return std::make_unique<FolderLock>(DataFolder());
    } catch (const FolderLock::Taken& taken) {
        throw StartRefusal(MTEXT_NUM::SYSTEM_FolderInUse, DataFolder(), 0, "", taken.what());
    } catch (const fs::filesystem_error& unusable) {
        throw StartRefusal(MTEXT_NUM::SYSTEM_FileUnusable, unusable.path1(), 0, "", unusable.what());
    }
}

/// An address given on the command line, which the settings' own are checked against as they are read.
void CheckGivenAddresses(const Services::Options& options) {
    if (!options.server.empty() && !IsServerAddress(options.server)) {
        throw StartRefusal(MTEXT_NUM::SYSTEM_WrongServerAddress, "--server", 0, "",
                           "A server's address starts with https:// or http://");
    }
    if (!options.broker.empty() && !IsBrokerAddress(options.broker)) {
        throw StartRefusal(MTEXT_NUM::SYSTEM_WrongBrokerAddress, "--broker", 0, "",
                           "A broker's address is mqtt://HOST:PORT or mqtts://HOST:PORT");
    }
}

/// Anything but a file where the device keeps its preferences holds none of them, and would refuse every one.
void ClearTheWayForThePreferences() {
    const Path file = DataFolder() / "preferences.json";
    if (!fs::exists(fs::symlink_status(file)) || fs::is_regular_file(file)) return;
    try {
        const Path aside = SetAside(file);
        LogError(fmt::format("{} was no file, and is kept as {}", file.string(), aside.string()));
        remadeFiles.push_back({file, aside});
    } catch (const std::exception& failure) {
        if (!DiskErrorOf(failure)) throw;
        LogError(failure.what());
    }
}

void CheckRemoteServer(const Settings& settings) {
    if (settings.keyCode.size() != kRijndaelSize) {
        // The game goes on, as it does when that server cannot be reached.
        LogError(fmt::format(
            "Playing on {} needs its key code of 32 characters. Ask whoever runs it, and put it in {} as keyCode.",
            settings.server, Settings::FileIn(DataFolder()).string()));
    }
}

}  // namespace

Services::Services(const Options& options) {
    // Whichever server and broker it plays on, and whoever reads its output, may go away in the middle of a write.
    IgnoreBrokenPipes();
    SetDataFolder(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);
    lock_ = LockTheFolder();
    serverRefusal.reset();
    remadeFiles.clear();
    ClearTheWayForTheFolders();
    ClearTheWayForThePreferences();

    Path damagedSettings;
    Settings settings = Settings::Load(DataFolder(), &damagedSettings);
    if (!damagedSettings.empty()) remadeFiles.push_back({Settings::FileIn(DataFolder()), damagedSettings});
    CheckGivenAddresses(options);
    if (!options.server.empty()) settings.server = options.server;
    if (!options.broker.empty()) settings.broker = options.broker;
    if (const char* keyCode = std::getenv("GLIMMERFOLD_KEY_CODE")) settings.keyCode = keyCode;
    if (const char* password = std::getenv("GLIMMERFOLD_BROKER_PASSWORD")) settings.brokerPassword = password;
    if (!settings.broker.empty() && settings.brokerPassword.empty()) {
        // The game goes on, and says so again if the broker turns it away.
        LogError(
            fmt::format("Meeting others through {} needs its password. Ask whoever runs it, and put it in {} as "
                        "brokerPassword.",
                        settings.broker, Settings::FileIn(DataFolder()).string()));
    }
    if (settings.server.empty()) {
        try {
            embedded_ = std::make_unique<Server>(ServerOptions{.dataFolder = DataFolder() / "Server",
                                                               .remakesDamagedFiles = true,
                                                               .remadeWhileRunning = KeepRemadeInPlay});
            settings.keyCode = embedded_->keyCode();
            std::ranges::copy(embedded_->remade(), std::back_inserter(remadeFiles));
        } catch (const std::exception& failure) {
            serverRefusal = DiskErrorOf(failure);
            if (!serverRefusal) throw;
            LogError(failure.what());
        }
    } else {
        CheckRemoteServer(settings);
    }
    Http::SetBaseAddress(embedded_ ? embedded_->Address() : settings.server);
    Http::SetTrustedCertificates(settings.CertificateFile());
    Settings::Current() = std::move(settings);
}

const std::optional<DiskError>& Services::ServerRefusal() { return serverRefusal; }

const std::vector<Server::Remade>& Services::RemadeFiles() { return remadeFiles; }

std::vector<Server::Remade> Services::TakeRemadeFiles() { return std::exchange(remadeFiles, {}); }

std::vector<Server::Remade> Services::TakeRemadeInPlay() {
    const std::lock_guard lock(remadeInPlayMutex);
    return std::exchange(remadeInPlay, {});
}

Services::~Services() {
    Http::AbortAll();  // Or the embedded server would wait for transfers that nobody polls any more.
}

}  // namespace gf
