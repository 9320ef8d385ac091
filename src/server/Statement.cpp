/*
 * Turns a game's requests into SQL text and back, and into SQL with placeholders. One table holds
 * the wording and value types of each request, and writing, reading and binding all walk that
 * wording hole by hole through TakePiece. Reading is loose by itself; FromSql makes it strict by
 * writing the result out again and comparing it with what came.
 */
#include "server/Statement.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace gf {
namespace {

using namespace std::string_view_literals;

struct Shape {
    Statement::Kind kind;
    /// A letter for each value: t for a text, i for a 32-bit and l for a 64-bit integer.
    std::string_view types;
    // The number in a hole indexes both `types` and the statement's values. A hole may occur more
    // than once, as {0} does in BossStatus.
    std::string_view pattern;
};

constexpr Shape kShapes[] = {
    {Statement::Kind::Login, "tttiiiiiiit",
     "INSERT INTO TUserLogins (userName, userId, userKey, createDate, updateDate, currentGem, monId, score, hatId, "
     "weaponId, shieldId, mapId, playerData) "
     "VALUES ({0}, {1}, {2}, NOW(), NOW(), {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}) "
     "ON DUPLICATE KEY UPDATE updateDate = NOW(), currentGem = VALUES(currentGem), monId = VALUES(monId), "
     "score = VALUES(score), hatId = VALUES(hatId), weaponId = VALUES(weaponId), shieldId = VALUES(shieldId), "
     "mapId = VALUES(mapId), playerData = VALUES(playerData)"},
    {Statement::Kind::TownLogins, "",
     "SELECT * FROM TUserLogins WHERE mapId IN (1001, 1002, 1003, 1004, 1005) "
     "ORDER BY updateDate DESC, id DESC LIMIT 40"},
    {Statement::Kind::AddComment, "iitt",
     "INSERT INTO TChats (type, innerId, name, message) VALUES ({0}, {1}, {2}, {3})"},
    {Statement::Kind::Comments, "ii",
     "SELECT * FROM TChats WHERE type = {0} AND innerId = {1} ORDER BY id DESC LIMIT 15"},
    {Statement::Kind::AddDamage, "iiltt",
     "INSERT INTO TDailyBosses (bossId, level, damage, userName, userId, createDate, updateDate) "
     "VALUES ({0}, {1}, {2}, {3}, {4}, NOW(), NOW()) "
     "ON DUPLICATE KEY UPDATE updateDate = NOW(), damage = damage + VALUES(damage)"},
    {Statement::Kind::BossStatus, "i",
     "SELECT SUM(damage) AS sumDamage, level, bossId, COUNT(DISTINCT userId) AS countUser FROM TDailyBosses "
     "WHERE bossId = {0} AND level >= (SELECT MAX(level) FROM TDailyBosses WHERE bossId = {0}) "
     "GROUP BY bossId, level"},
    {Statement::Kind::BossRanking, "it",
     "SELECT * FROM (SELECT SUM(damage) AS sumDamage, MAX(userName) AS userName, bossId, userId FROM TDailyBosses "
     "WHERE bossId = {0} GROUP BY bossId, userId ORDER BY sumDamage DESC, userId LIMIT 10) AS best "
     "UNION SELECT SUM(damage), MAX(userName), bossId, userId FROM TDailyBosses "
     "WHERE bossId = {0} AND userId = {1} GROUP BY bossId, userId ORDER BY sumDamage DESC, userId"},
};

// Each of these characters is written as a backslash and the letter below it.
constexpr std::string_view kSpecial = "\\'\"\0\n\r\x1A"sv;
// Must keep the order of kSpecial, since Quote and TakeText pair the two by position. The zero
// byte is at index 3 in kSpecial, so it is written as a backslash and 0.
constexpr std::string_view kEscapes = "\\'\"0nrZ";

// Dereferences the result unchecked, so every Kind needs its row in kShapes.
const Shape& ShapeOf(Statement::Kind kind) { return *std::ranges::find(kShapes, kind, &Shape::kind); }

/// Takes the pattern's text up to its next hole, and that hole if there is one.
std::pair<std::string_view, std::optional<int>> TakePiece(std::string_view& pattern) {
    // Takes the first closing brace, so a pattern may hold no braces besides its holes. From "type
    // = {0} AND" this returns "type = " and 0, and leaves " AND".
    const size_t open = pattern.find('{'), close = pattern.find('}');
    // Emptying the pattern here is what ends the callers' loops.
    if (open == pattern.npos) return {std::exchange(pattern, {}), std::nullopt};
    const std::pair piece(pattern.substr(0, open), ParseInt(pattern.substr(open + 1, close - open - 1)));
    pattern.remove_prefix(close + 1);
    return piece;
}

std::string Quote(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) {
        const size_t special = kSpecial.find(c);
        if (special != kSpecial.npos) literal += '\\';
        literal += special == kSpecial.npos ? c : kEscapes[special];
    }
    return literal + "'";
}

/// Reads leniently: FromSql checks the result by writing it out again.
Value TakeText(std::string_view& sql) {
    std::string text;
    // Starts past the opening quote without looking at it: any other character there differs from
    // the quote that ToSql writes.
    size_t at = 1;
    for (; at < sql.size() && sql[at] != '\''; ++at) {
        // A backslash before a letter that is no escape is dropped and the letter kept. Thus \q
        // reads as q, is written back without the backslash, and fails the comparison.
        const size_t escape = sql[at] == '\\' && at + 1 < sql.size() ? kEscapes.find(sql[++at]) : kEscapes.npos;
        text += escape == kEscapes.npos ? sql[at] : kSpecial[escape];
    }
    // Steps over the closing quote too, or takes all that is left when there is none.
    sql.remove_prefix(std::min(at + 1, sql.size()));
    return text;
}

// Digits that do not parse, or do not fit the type, become 0. That and forms such as 007, written
// back as 7, no longer match the text they came from.
Value TakeNumber(std::string_view& sql, char type) {
    const std::string_view digits = sql.substr(0, sql.find_first_not_of("-0123456789"));
    sql.remove_prefix(digits.size());
    return type == 'i' ? ParseInt(digits).value_or(0) : ParseLong(digits).value_or(0);
}

// Matches the fixed words exactly and reads a value at each hole. When a hole occurs twice, the
// later reading wins; if the two differed, writing that one value in both places gives another
// text. Text left over after the pattern is not noticed here, but makes the comparison fail as
// well.
std::optional<Statement> ReadAs(const Shape& shape, std::string_view sql) {
    Statement statement{shape.kind, std::vector<Value>(shape.types.size())};
    for (std::string_view pattern = shape.pattern; !pattern.empty();) {
        const auto [words, hole] = TakePiece(pattern);
        if (!sql.starts_with(words)) return std::nullopt;
        sql.remove_prefix(words.size());
        if (hole)
            statement.values[*hole] = shape.types[*hole] == 't' ? TakeText(sql) : TakeNumber(sql, shape.types[*hole]);
    }
    return statement;
}

/// A battle is fought at level 1 or above, and takes nothing away.
bool IsPossible(const Statement& statement) {
    if (statement.kind != Statement::Kind::AddDamage) return true;
    // Positions 1 and 2 are the holes {1} and {2} of the AddDamage pattern.
    const int64_t level = statement.values[1].AsLong(), damage = statement.values[2].AsLong();
    return level >= 1 && damage >= 0 && damage <= kMostDamageOfABattle;
}

}  // namespace

std::string_view Statement::Pattern() const { return ShapeOf(kind).pattern; }

std::string Statement::ToSql() const {
    std::string sql;
    for (std::string_view pattern = Pattern(); !pattern.empty();) {
        const auto [words, hole] = TakePiece(pattern);
        sql += words;
        if (!hole) break;
        // Throws std::out_of_range when the statement has fewer values than its pattern has holes.
        const Value& value = values.at(*hole);
        sql += ShapeOf(kind).types[*hole] == 't' ? Quote(value.AsText()) : std::to_string(value.AsLong());
    }
    return sql;
}

std::optional<Statement> Statement::FromSql(std::string_view sql) {
    if (!IsValidUtf8(sql)) return std::nullopt;
    for (const Shape& shape : kShapes) {
        std::optional<Statement> statement = ReadAs(shape, sql);
        // Only the exact text that ToSql writes gets through, so extra spaces, other escapes or an
        // appended clause are refused. Once a shape matches, the search ends, even if the damage
        // is impossible.
        if (statement && statement->ToSql() == sql) return IsPossible(*statement) ? statement : std::nullopt;
    }
    return std::nullopt;
}

BoundSql BoundSql::From(std::string_view pattern, const std::vector<Value>& values, const std::string& now) {
    // The clock gets the first number that no value uses. AddDamage has five values, 0 to 4, so
    // each NOW() becomes {5}.
    const std::string withClock = ReplaceAll(pattern, "NOW()", fmt::format("{{{}}}", values.size()));
    BoundSql bound;
    for (std::string_view rest = withClock; !rest.empty();) {
        const auto [words, hole] = TakePiece(rest);
        bound.sql += words;
        if (!hole) break;
        bound.sql += '?';
        // A value is added for every placeholder, not for every distinct hole, because "?" binds
        // by position. BossStatus therefore binds its bossId twice, and AddDamage binds `now`
        // three times.
        bound.values.push_back(*hole < std::ssize(values) ? values[*hole] : Value(now));
    }
    return bound;
}

}  // namespace gf
