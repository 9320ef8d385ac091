#include <fmt/format.h>

#include <algorithm>

#include "engine/base/DateTime.h"
#include "server/store/Store.h"

namespace gf::StoreRules {
namespace {

using Kind = Statement::Kind;

/// A comment that its store did not stamp as it stored it is stamped by the first look after it, which also starts
/// the clock for those stored before stamps.
const std::string kCommentAgeUpkeep[] = {
    "UPDATE TChats SET storedAt = NOW() WHERE storedAt IS NULL",
    "DELETE FROM TChats WHERE storedAt < {2}",
};
// The inner selection stands in a table of its own, since MariaDB deletes from no table it reads.
const std::string kCommentCountUpkeep = fmt::format(
    "DELETE FROM TChats WHERE type = {{0}} AND innerId = {{1}} AND id <= (SELECT id FROM (SELECT id FROM "
    "TChats WHERE type = {{0}} AND innerId = {{1}} ORDER BY id DESC LIMIT 1 OFFSET {}) AS oldest)",
    kCommentsPerBoard);
/// "yyyy-MM-dd HH:mm", the part of a time that names its minute.
constexpr size_t kMinute = 16;
constexpr std::string_view kLoginUpkeep = "DELETE FROM TUserLogins WHERE updateDate < {0}";

/// A table that a full store deletes from: its oldest time, and the column that orders its rows.
struct Aging {
    std::string_view table, age, order;
};
/// Comments go in the order they came; a login or a boss's damage by when its player last renewed it. The first
/// wins a tie.
constexpr Aging kAgings[] = {
    {"TChats", "storedAt", "id"},
    {"TUserLogins", "updateDate", "updateDate"},
    {"TDailyBosses", "updateDate", "updateDate"},
};
/// The oldest time, and whether there is any row at all, without counting them. A comment that no look has stamped
/// yet is of this minute.
constexpr std::string_view kOldest =
    "SELECT MIN({1}) AS oldest, (SELECT COUNT(*) FROM (SELECT 1 FROM {0} LIMIT 1) AS one) AS any FROM {0}";
/// Deletes the oldest rows up to the one `count` from the first, with those that share its time, or all when there
/// are fewer. MariaDB deletes from no table it reads, so each selection stands in a table of its own.
constexpr std::string_view kOldestDeletion =
    "DELETE FROM {0} WHERE {1} IS NULL OR {1} <= COALESCE((SELECT {1} FROM (SELECT {1} FROM {0} ORDER BY {1} LIMIT 1 "
    "OFFSET {2}) AS edge), (SELECT {1} FROM (SELECT MAX({1}) AS {1} FROM {0}) AS last))";

std::string DaysBefore(const std::string& now, int days) {
    return DateTime::Parse(now).value_or(DateTime()).AddDays(-days).ToString();
}

}  // namespace

bool DeleteOldest(const std::function<std::vector<Value>(const BoundSql&)>& run, int64_t count,
                  std::string_view deletion) {
    const Aging* chosen = nullptr;
    std::string chosenAge;
    for (const Aging& aging : kAgings) {
        const Value row = run({fmt::format(fmt::runtime(kOldest), aging.table, aging.age)}).at(0);
        if (row["any"].AsLong() == 0) continue;
        // Nothing stamped sorts after every time.
        const std::string age = row["oldest"].AsText().empty() ? "~" : row["oldest"].AsText();
        if (!chosen || age < chosenAge) std::tie(chosen, chosenAge) = std::pair(&aging, age);
    }
    if (!chosen) return false;
    const int64_t rows = std::max<int64_t>(count, 1);
    if (deletion.empty()) {
        run({fmt::format(fmt::runtime(kOldestDeletion), chosen->table, chosen->order, rows - 1)});
    } else {
        run({fmt::format(fmt::runtime(deletion), chosen->table, chosen->order, rows)});
    }
    return true;
}

void CheckLevel(const Statement& statement, const std::vector<Value>& highest) {
    const int64_t top = highest.empty() ? 0 : highest[0]["level"].AsLong();
    if (statement.values.at(1).AsLong() > top + 1) throw std::runtime_error("That level of the boss is not reached");
}

std::vector<BoundSql> Upkeep::After(const Statement& statement, const std::string& now) {
    if (statement.kind != Kind::AddComment && statement.kind != Kind::Login) return {};
    bool looks = false;
    {
        const std::lock_guard lock(mutex_);
        std::string& last = lastLook_[statement.kind];
        looks = now.compare(0, kMinute, last) != 0;
        if (looks) last = now.substr(0, kMinute);
    }
    std::vector<BoundSql> upkeep;
    if (!looks) return upkeep;
    if (statement.kind == Kind::AddComment) {
        const std::vector<Value> values = {statement.values[0], statement.values[1], DaysBefore(now, kCommentDays)};
        for (const std::string& pattern : kCommentAgeUpkeep) upkeep.push_back(BoundSql::From(pattern, values, now));
    } else {
        upkeep.push_back(BoundSql::From(kLoginUpkeep, {DaysBefore(now, kLoginDays)}, now));
    }
    return upkeep;
}

BoundSql KeepBoard(const Statement& comment) {
    return BoundSql::From(kCommentCountUpkeep, {comment.values[0], comment.values[1]}, "");
}

}  // namespace gf::StoreRules
