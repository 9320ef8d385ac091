#include "data/db/SqliteHelper.h"

#include "app/Keys.h"
#include "data/db/SqliteConnection.h"
#include "engine/crypto/Rijndael.h"
#include "engine/net/Http.h"

namespace gf::SqliteHelper {

Path ShippedFolder() { return PackageFolder() / kFolderName; }

Path PersistentFolder() { return DataFolder() / kFolderName; }

std::string EncryptedName(const std::string& dbName) {
    const Path name = dbName;
    return name.stem().string() + "_encrypt" + name.extension().string();
}

std::string Encrypt(std::string_view database) { return EncryptRijndael256(MasterCopyKey(), MasterCopyIv(), database); }

std::string Decrypt(std::string_view binData) {
    if (auto database = DecryptRijndael256(MasterCopyKey(), MasterCopyIv(), binData)) return std::move(*database);
    throw SqliteException("An encrypted database copy is damaged");
}

void WirteTextToPersistent(const std::string& filename, std::string_view data) {
    WriteFileSafely(PersistentFolder() / filename, data);
}

std::string ReadTextFromPersistent(const std::string& filename) {
    return ReadFile(PersistentFolder() / filename).value_or("");
}

void CopyToStreamingAssets(const std::string& filename, bool overrideCopy) {
    if (!overrideCopy && std::filesystem::exists(PersistentFolder() / filename)) return;
    if (const auto bytes = ReadFile(ShippedFolder() / filename)) WirteTextToPersistent(filename, *bytes);
}

Routine ReadTextFromServer(std::string url, std::function<void(std::string)> callback) {
    const auto request = Http::Get(url);
    co_await WaitUntil([request] { return request->done; });
    callback(request->Succeeded() ? request->body : "");
}

}  // namespace gf::SqliteHelper
