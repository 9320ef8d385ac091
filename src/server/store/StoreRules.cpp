#include <fmt/format.h>

#include "engine/base/DateTime.h"
#include "server/store/Store.h"

namespace gf::StoreRules {
namespace {

using Kind = Statement::Kind;

/// A comment is stamped by the first look after it, which also starts the clock for those stored before stamps.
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

std::string DaysBefore(const std::string& now, int days) {
    return DateTime::Parse(now).value_or(DateTime()).AddDays(-days).ToString();
}

}  // namespace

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
