#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "engine/base/Files.h"
#include "engine/object/Component.h"
#include "server/Server.h"

namespace gf {

class SqliteDatabase;

/// Opens the five databases at start-up and loads the master tables.
class DbInstance : public Component {
public:
    static constexpr const char* dbExtension = ".db3";

    static DbInstance* Instance();
    static bool IsReady();
    /// Why the databases are not ready, in words for the player; empty unless the opening has failed.
    static const std::string& OpeningError();
    /// What stood in the place of a database's journal or shared memory, and where it was moved, since last asked.
    static std::vector<Server::Remade> TakeMovedAside();
    /// What the player is told of a file that the disk refused to write or read. Needs the master open.
    static std::string Told(const DiskError& refused);

    /// Throws SqliteException when that database is not open.
    static SqliteDatabase& GetDatabase(DB_LIST db);
    static std::string FileName(DB_LIST db) { return EnumName(db) + dbExtension; }
    /// Whether it ships encrypted and is made anew at every start.
    static bool IsRebuilt(DB_LIST db) { return db == DB_LIST::Master || db == DB_LIST::AssetMaster; }

    /// What the component does when it is created. Logs a failure and answers false; no player file is changed then.
    static bool Open();
    /// Deletes the repositories and closes the connections.
    static void Close();

    /// Downloads an encrypted database copy and stores it decrypted, as `saveasName`.
    static Routine LoadDb(std::string url, std::string saveasName, std::function<void(bool)> callback);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace gf
