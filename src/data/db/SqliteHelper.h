#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/object/Routine.h"

/// The files of the two "Db" folders: the one in the package and the one in the data folder.
namespace gf::SqliteHelper {

inline constexpr const char* kFolderName = "Db";

Path ShippedFolder();
Path PersistentFolder();
/// The name under which the package holds the encrypted copy of a database file.
std::string EncryptedName(const std::string& dbName);

std::string Encrypt(std::string_view database);
/// Throws SqliteException when the size is not that of an encrypted copy.
std::string Decrypt(std::string_view binData);

/// Sets aside a folder or anything else that stands where a file the game makes anew should be, and logs it. Tells
/// whether there was one. Throws std::runtime_error when it cannot be moved.
bool SetAsideWhatIsNoFile(const Path& file);
/// Whatever stands in the file's place is set aside first.
void WirteTextToPersistent(const std::string& filename, std::string_view data);
/// Empty when the file is missing.
std::string ReadTextFromPersistent(const std::string& filename);
/// Copies a file of the package's folder into the data folder's. A missing source copies nothing.
void CopyToStreamingAssets(const std::string& filename, bool overrideCopy);
/// Calls back with "" when the request fails.
Routine ReadTextFromServer(std::string url, std::function<void(std::string)> callback);

}  // namespace gf::SqliteHelper
