/*
 * Reads and writes the files of the two database folders, and turns master copies from plain to
 * encrypted bytes and back. Writes go to the data folder, and a file copied from the package takes
 * the same path as other text, so whatever is in its way is set aside first. A missing file reads
 * as empty text, while a copy that cannot be decrypted throws.
 */
#include "data/db/SqliteHelper.h"

#include <fmt/format.h>

#include "app/Keys.h"
#include "engine/base/Log.h"
#include "engine/crypto/Rijndael.h"
#include "engine/net/Http.h"
#include "server/store/SqliteConnection.h"

namespace gf::SqliteHelper {

Path ShippedFolder() { return PackageFolder() / kFolderName; }

Path PersistentFolder() { return DataFolder() / kFolderName; }

// Master.db3 becomes Master_encrypt.db3.
std::string EncryptedName(const std::string& dbName) {
    const Path name = dbName;
    return name.stem().string() + "_encrypt" + name.extension().string();
}

std::string Encrypt(std::string_view database) { return EncryptRijndael256(MasterCopyKey(), MasterCopyIv(), database); }

std::string Decrypt(std::string_view binData) {
    if (auto database = DecryptRijndael256(MasterCopyKey(), MasterCopyIv(), binData)) return std::move(*database);
    throw SqliteException("An encrypted database copy is damaged");
}

bool SetAsideWhatIsNoFile(const Path& file) {
    namespace fs = std::filesystem;
    // The first test does not follow links, so a link that leads nowhere is still set aside; the
    // second does, so a link to a regular file stays.
    if (!fs::exists(fs::symlink_status(file)) || fs::is_regular_file(file)) return false;
    LogError(fmt::format("{} was no file, and is kept as {}", file.string(), SetAside(file).string()));
    return true;
}

void WirteTextToPersistent(const std::string& filename, std::string_view data) {
    SetAsideWhatIsNoFile(PersistentFolder() / filename);
    WriteFileSafely(PersistentFolder() / filename, data);
}

std::string ReadTextFromPersistent(const std::string& filename) {
    return ReadFile(PersistentFolder() / filename).value_or("");
}

void CopyToStreamingAssets(const std::string& filename, bool overrideCopy) {
    if (!overrideCopy && std::filesystem::exists(PersistentFolder() / filename)) return;
    if (const auto bytes = ReadFile(ShippedFolder() / filename)) WirteTextToPersistent(filename, *bytes);
}

// An empty reply to a successful request looks the same to the callback as a failure, and
// DbInstance::LoadDb counts both as failed.
Routine ReadTextFromServer(std::string url, std::function<void(std::string)> callback) {
    const auto request = Http::Get(url);
    co_await WaitUntil([request] { return request->done; });
    callback(request->Succeeded() ? request->body : "");
}

}  // namespace gf::SqliteHelper
