#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/Singleton.h"
#include "data/db/SqliteDatabase.h"
#include "engine/base/DateTime.h"

namespace gf {

/// The table of a record, which names itself in `kName`.
template <class R>
std::string TableName(bool noS = false) {
    return std::string(R::kName) + (noS ? "" : "s");
}

/// What all repositories share. Its writes log a failure and answer false.
class Repository {
public:
    static constexpr bool DEF_SUCCESS = true;
    static constexpr bool DEF_FAILURE = false;
    using ColumnNames = std::vector<std::string_view>;

    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    static SqliteDatabase& Database(DB_LIST db);
    static SqliteDatabase& MasterDB() { return Database(DB_LIST::Master); }
    static SqliteDatabase& PlayerDB() { return Database(DB_LIST::Player); }
    static SqliteDatabase& PatchDB() { return Database(DB_LIST::Patch); }
    static SqliteDatabase& AssetMasterDb() { return Database(DB_LIST::AssetMaster); }
    static SqliteDatabase& PlayerDB2() { return Database(DB_LIST::Player2); }

    static bool Execute(DB_LIST db, std::string_view statement, const SqlArguments& arguments = {});

    /// Writes the whole record as one row, replacing any row with the same key.
    template <Record R>
    static bool InsertOrUpdate(const R& data, DB_LIST db, const ColumnNames& ignoreParameter = {}, bool noS = false) {
        return ReplaceRow(db, TableName<R>(noS), ToValue(data), ignoreParameter);
    }

    /// Adds the record under an id of the database's choosing and gives that id, or 0 on failure.
    template <Record R>
    static int Insert(const R& data, DB_LIST db) {
        return InsertOrUpdate(data, db, {"id"}) ? Database(db).LastInsertId() : 0;
    }

    template <class R>
    static bool DeleteByIds(DB_LIST db, const std::vector<int>& idList) {
        return DeleteRows(db, TableName<R>(), idList);
    }

    /// None for an empty text, "error" or "null"; the first moment of year 1 for a text that is no date.
    static std::optional<DateTime> ConvertStringToDate(std::string_view inputD);

    /// Makes every living repository forget what it has read.
    static void DropAllCaches();
    /// Deletes every living repository; each is made anew at its next use.
    static void DeleteAll();

protected:
    explicit Repository(void (*deleteInstance)());
    virtual ~Repository();

    /// Called after a rollback. A repository that caches player rows forgets them here.
    virtual void DropCaches() {}

private:
    static bool ReplaceRow(DB_LIST db, std::string_view table, const Value& row, const ColumnNames& ignored);
    static bool DeleteRows(DB_LIST db, std::string_view table, const std::vector<int>& ids);

    void (*deleteInstance_)();
    Repository* older_;
};

/// Base of the repository T, which is made at its first use.
template <class T>
class DbHelper : public Repository, public Singleton<T> {
protected:
    DbHelper() : Repository([] { Singleton<T>::DeleteInstance(); }) {}
};

}  // namespace gf
