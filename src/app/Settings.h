#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/base/Files.h"

namespace gf {

/// Whether it names a web service: https:// or http://.
bool IsServerAddress(std::string_view address);

/// "glimmerfold" in the user's XDG data folder.
Path DefaultDataFolder();

/// What the player may set in the data folder's settings.yaml. The file that Load writes explains each entry.
struct Settings {
    std::string server;
    std::string keyCode;
    std::string broker;
    std::string brokerPassword;
    std::string certificate;
    std::string storePage;
    std::string shareLink;
    std::string advertGameId = "1234";
    std::string sheetServiceBase;
    std::string serverSheetKey = "live";
    std::string serverSheetGid = "MServerSelects";
    FIELDS(server, keyCode, broker, brokerPassword, certificate, storePage, shareLink, advertGameId, sheetServiceBase,
           serverSheetKey, serverSheetGid)

    static Path FileIn(const Path& dataFolder) { return dataFolder / "settings.yaml"; }
    /// Empty when none is set.
    Path CertificateFile() const { return certificate.empty() ? Path() : DataFolder() / certificate; }
    /// Writes a commented file when there is none. One that holds no names with values is damaged: it is set aside,
    /// `damagedAside` tells where, and the first file takes its place. Throws StartRefusal, naming the line, for a
    /// wrong entry, and where something other than a file that can be read stands in its place.
    static Settings Load(const Path& dataFolder, Path* damagedAside = nullptr);
    /// The settings of this run. With the embedded server, `server` is empty and `keyCode` is that server's.
    static Settings& Current();
};

}  // namespace gf
