#include "data/db/DbInstance.h"

#include <fmt/format.h>

#include <map>

#include "app/Keys.h"
#include "data/db/SqliteHelper.h"
#include "data/master/DbHelperMaster.h"
#include "data/save/EncryptHelper.h"
#include "engine/base/Log.h"

namespace gf {
namespace {

DbInstance* instance = nullptr;
bool isReady = false;
std::string openingError;
std::map<DB_LIST, SqliteDatabase> dbDict;

std::string PassPhraseOf(DB_LIST db) {
    if (db != DB_LIST::Player && db != DB_LIST::Player2) return "";
    std::string passPhrase = EncryptHelper::DecryptAesBase64(PlayerKeys::Current().passPhrase);
    // An empty one would store the player's data in the clear.
    if (passPhrase.empty()) throw SqliteException("The pass phrase of the player databases cannot be deciphered");
    return passPhrase;
}

}  // namespace

DbInstance* DbInstance::Instance() { return instance; }

bool DbInstance::IsReady() { return isReady; }

const std::string& DbInstance::OpeningError() { return openingError; }

SqliteDatabase& DbInstance::GetDatabase(DB_LIST db) {
    const auto open = dbDict.find(db);
    if (open == dbDict.end()) throw SqliteException(fmt::format("The database {} is not open", EnumName(db)));
    return open->second;
}

bool DbInstance::Open() {
    Close();
    try {
        for (const DB_LIST db : EnumValues<DB_LIST>()) {
            LogInfo(
                fmt::format("FORCE_USE_LOCAL_DB {}{}", EnumName(db), IsRebuilt(db) ? " FORCE_COPY_WITHDECRYPT" : ""));
            dbDict.try_emplace(db, FileName(db), IsRebuilt(db), IsRebuilt(db), PassPhraseOf(db));
        }
        SqliteHelper::WirteTextToPersistent("DBVersionControl.txt", "");
        DbHelperMaster::Instance()->InitDrop();
        DbHelperMaster::Instance()->InitPassiveAbilityAndDropData();
        isReady = true;
    } catch (const std::exception& failure) {
        Close();
        openingError = failure.what();
        LogError(openingError);
    }
    return isReady;
}

void DbInstance::Close() {
    isReady = false;
    openingError.clear();
    Repository::DeleteAll();
    dbDict.clear();
}

Routine DbInstance::LoadDb(std::string url, std::string saveasName, std::function<void(bool)> callback) {
    return SqliteHelper::ReadTextFromServer(std::move(url), [saveasName, callback](const std::string& bytes) {
        const auto store = [&] {
            SqliteHelper::WirteTextToPersistent(saveasName + dbExtension, SqliteHelper::Decrypt(bytes));
        };
        callback(!bytes.empty() && RunLogged(store));
    });
}

void DbInstance::OnCreate() {
    if (instance) return;
    instance = this;
    Open();
}

void DbInstance::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // The connections stay until the next opening, for whatever else is being destroyed and still writes.
    isReady = false;
}

}  // namespace gf
