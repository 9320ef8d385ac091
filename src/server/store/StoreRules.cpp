#include <fmt/format.h>

#include "engine/base/DateTime.h"
#include "server/store/Store.h"

namespace gf::StoreRules {
namespace {

using Kind = Statement::Kind;

/// A comment is stamped by the first upkeep after it, which also starts the clock for those stored before stamps.
const std::string kCommentUpkeep[] = {
    "UPDATE TChats SET storedAt = NOW() WHERE storedAt IS NULL",
    "DELETE FROM TChats WHERE storedAt < {2}",
    // The inner selection stands in a table of its own, since MariaDB deletes from no table it reads.
    fmt::format("DELETE FROM TChats WHERE type = {{0}} AND innerId = {{1}} AND id <= (SELECT id FROM (SELECT id FROM "
                "TChats WHERE type = {{0}} AND innerId = {{1}} ORDER BY id DESC LIMIT 1 OFFSET {}) AS oldest)",
                kCommentsPerBoard),
};
constexpr std::string_view kLoginUpkeep = "DELETE FROM TUserLogins WHERE updateDate < {0}";

std::string DaysBefore(const std::string& now, int days) {
    return DateTime::Parse(now).value_or(DateTime()).AddDays(-days).ToString();
}

}  // namespace

void CheckLevel(const Statement& statement, const std::vector<Value>& highest) {
    const int64_t top = highest.empty() ? 0 : highest[0]["level"].AsLong();
    if (statement.values.at(1).AsLong() > top + 1) throw std::runtime_error("That level of the boss is not reached");
}

std::vector<BoundSql> Upkeep(const Statement& statement, const std::string& now) {
    std::vector<BoundSql> upkeep;
    if (statement.kind == Kind::AddComment) {
        const std::vector<Value> values = {statement.values[0], statement.values[1], DaysBefore(now, kCommentDays)};
        for (const std::string& pattern : kCommentUpkeep) upkeep.push_back(BoundSql::From(pattern, values, now));
    } else if (statement.kind == Kind::Login) {
        upkeep.push_back(BoundSql::From(kLoginUpkeep, {DaysBefore(now, kLoginDays)}, now));
    }
    return upkeep;
}

}  // namespace gf::StoreRules
