#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "server/Statement.h"

namespace gf {

/// Where the web service keeps logins, comments and boss damage. Any thread may call it.
class Store {
public:
    virtual ~Store() = default;

    /// A reading statement's rows, each a map by column name. Throws std::runtime_error, having changed nothing;
    /// only a write that the disk failed to confirm may stand all the same.
    virtual std::vector<Value> Run(const Statement& statement, const std::string& now) = 0;
};

/// What both stores keep beyond the statements' own wording, so that what is stored stays bounded and makes sense.
namespace StoreRules {

/// A board keeps its newest comments, and nothing that has not been renewed for this many days stays.
constexpr int kCommentsPerBoard = 100, kCommentDays = 30, kLoginDays = 180;

/// The whole store's size unless the operator chooses another: far more than the comments, logins and boss damage of a
/// busy server, and far less than a disk.
constexpr int64_t kStoreBytes = int64_t{1} << 30;
/// MariaDB counts rows where SQLite counts the bytes of its files: a row for each kilobyte of the bound.
constexpr int64_t kBytesPerRow = 1024;

/// Deletes at least `count` of the oldest rows of whichever table holds the oldest, or all of that table: a full
/// store keeps what players did lately, and takes every new write. False when there was nothing left to delete.
/// `run` runs SQL in the store. A store may give its own `deletion` of the oldest `{2}` rows of table `{0}` in the
/// order of column `{1}`; the one that both can run deletes, with the last of them, all that share its time.
bool DeleteOldest(const std::function<std::vector<Value>(const BoundSql&)>& run, int64_t count,
                  std::string_view deletion = {});

/// A boss's levels fall one after the other: damage goes to a level that has some, or to the one after the highest.
constexpr std::string_view kHighestLevelQuery = "SELECT MAX(level) AS level FROM TDailyBosses WHERE bossId = {0}";
/// Throws std::runtime_error when the statement adds damage beyond that, `highest` being kHighestLevelQuery's rows.
void CheckLevel(const Statement& statement, const std::vector<Value>& highest);

/// Deletes a comment's board down to its newest kCommentsPerBoard. A store runs it after each comment, or whenever the
/// board may hold more than that.
BoundSql KeepBoard(const Statement& comment);

/// What a store runs after a statement has succeeded, besides KeepBoard. A failure there leaves the statement's own
/// work standing. What goes by age is looked for at most once a minute of the statements' clock, since every look
/// costs each request a query. Any thread may call it.
class Upkeep {
public:
    std::vector<BoundSql> After(const Statement& statement, const std::string& now);

private:
    std::mutex mutex_;
    /// The minute of the last look, "yyyy-MM-dd HH:mm", by statement kind.
    std::map<Statement::Kind, std::string> lastLook_;
};

}  // namespace StoreRules

/// What MariaDB answers while it is not up yet or unreachable, or has no connection to spare: worth trying again,
/// unlike a refused password or a missing database.
struct DatabaseNotReady : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both make the tables that are missing, and throw std::runtime_error when the database cannot be used. Neither grows
// past `bytes`: SQLite's file and its log stay below it, and MariaDB holds at most a row for each kBytesPerRow.
std::unique_ptr<Store> OpenSqliteStore(const Path& file, int64_t bytes = StoreRules::kStoreBytes);
/// The address is mariadb://USER[:PASSWORD]@HOST[:PORT]/DATABASE[?socket=FILE].
std::unique_ptr<Store> OpenMariaDbStore(const std::string& address, int64_t bytes = StoreRules::kStoreBytes);

}  // namespace gf
