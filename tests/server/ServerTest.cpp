/*
 * Drives a Server over real HTTP: a Statement is written out as SQL, encrypted and posted, and the
 * deciphered reply is compared as text. The same checks run on SQLite and on a private MariaDB,
 * with a second way in beside the server to plant rows and count what is stored. Further tests
 * damage pages of the SQLite file, or start the server program as a process of its own. The clock,
 * base address and trusted certificates are set through static functions, so a test that depends
 * on the time sets the clock itself.
 */
#include "server/Server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <mysqld_error.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "engine/net/Http.h"
#include "server/Broker.h"
#include "server/PrivateMariaDb.h"
#include "server/Statement.h"
#include "server/WebService.h"
#include "server/store/Store.h"
#include "support/Loopback.h"
#include "support/Process.h"
#include "support/TestBroker.h"

namespace gf {
namespace {

using enum Statement::Kind;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

// 32 characters, as many as a block of Rijndael with 256 bits has bytes. It is sent along as
// "ivkey", and the reply is deciphered with it too.
constexpr const char* kIv = "1b4e28ba-2fa1-11d2-883f-0016d3cc";
const DateTime kStart(2025, 5, 1, 12);
// Quotes, backslashes, line ends, a zero byte, a placeholder, a function call and a remark: each
// would show if the text were ever formatted, cut or read as SQL on its way. The suffix s keeps
// what follows the zero byte.
const std::string kAwkwardText = "it's \"飴\" 🍬 \\' \\\n\r\x1A\0 {0} NOW() ? -- "s;

// Waits for every request under way and not just this one, then gives a copy of the finished
// request.
HttpRequest Await(const std::shared_ptr<HttpRequest>& request) {
    Http::WaitUntilIdle();
    return *request;
}

// The SQL travels encrypted and in Base64 as one field of a form. The members wanted in the reply
// are named in another field, unencrypted.
std::shared_ptr<HttpRequest> PostTo(const std::string& address, const std::string& key, const std::string& sql,
                                    const std::string& members = "") {
    const std::string query = EncodeBase64(EncryptRijndael256(key, kIv, sql));
    return Http::Post(address + "/api", {{"ivkey", kIv}, {"query", query}, {"resultparam", members}});
}

std::shared_ptr<HttpRequest> Post(const Server& server, const std::string& sql, const std::string& members = "",
                                  const std::string& key = "") {
    // An empty key stands for the server's own, so that a test can pass a wrong one.
    return PostTo(server.Address(), key.empty() ? server.keyCode() : key, sql, members);
}

/// The answer to a request that has been answered.
std::string Deciphered(const std::string& key, const HttpRequest& answered) {
    // A refusal comes as plain text, so it has to be recognised before anything is decoded.
    if (answered.body == kRefusal) return answered.body;
    // Going through c_str ends the text at its first zero byte, which drops the zero bytes that
    // fill up the last block. A reply that cannot be decoded or decrypted makes value() throw,
    // which fails the test.
    return DecryptRijndael256(key, kIv, DecodeBase64(answered.body).value()).value().c_str();
}

std::string ReplyTo(const Server& server, const std::shared_ptr<HttpRequest>& request) {
    return Deciphered(server.keyCode(), Await(request));
}

/// Runs SQL on the server's SQLite file beside it, as another program would.
std::vector<Value> RunOnFile(const Path& file, const std::string& sql) {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    // SQLite hands out a handle even when opening fails, and it has to be closed all the same, so
    // it gets its owner at once.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    std::vector<Value> rows;
    const auto addRow = [](void* into, int count, char** cells, char** names) {
        Value& row = static_cast<std::vector<Value>*>(into)->emplace_back(Value::Map());
        // NULL becomes empty text here, so a query that must tell the two apart has to do so in
        // its SQL.
        for (int i = 0; i < count; ++i) row.Set(names[i], cells[i] ? std::string(cells[i]) : std::string());
        return 0;
    };
    char* error = nullptr;
    // One text may hold several statements, which run in turn. Any result but 0 from the callback
    // would end the query early.
    if (sqlite3_exec(opened, sql.c_str(), addRow, &rows, &error) != SQLITE_OK) {
        // Copied before it is freed, since the message belongs to SQLite's own memory.
        const std::string why = error;
        sqlite3_free(error);
        throw std::runtime_error(why);
    }
    return rows;
}

// Only the name, the user id, the map and the snapshot matter to these tests. The values between
// them are the same for every login.
Statement LoginOf(const std::string& name, const std::string& id, int map, const std::string& snapshot) {
    return {Login, {name, id, "key", 5, 1, 123, 0, 0, 0, map, snapshot}};
}

/// One statement, and for a reading one the members to look at and what they should hold, row after row.
struct Step {
    Statement statement;
    // Cells are joined by commas and every row ends in a semicolon, so a single empty cell gives
    // ";" and no rows at all give empty text.
    std::string members, rows;
};

// The order of the steps is part of the test: each one runs a second after the one before, and ids
// and times in the expected rows follow from its place. The first login of "pip" is the second
// step, at 12:00:01, and its renewal the fifth, at 12:00:04.
std::vector<Step> Operations() {
    // A renewed login keeps its name and creation date, "pip" and "PIP" are two users, and map 7
    // is not listed among the towns. Boss 9 has the status of its highest level alone, 3000000000
    // + 20 + 1 = 3000000021, while the ranking adds up a player's levels: 500 + 3000000000 + 1 =
    // 3000000501 for Pip. Both are more than 32 bits hold.
    std::vector<Step> steps = {
        {{TownLogins}, "userId", ""},
        {LoginOf("Pip", "pip", 1001, "old")},
        {LoginOf("Other Pip", "PIP", 1005, "b")},
        {LoginOf("Afield", "far", 7, "c")},
        {LoginOf("Renamed", "pip", 1002, "new")},
        {{TownLogins},
         "userName,mapId,playerData,createDate,updateDate",
         "Pip,1002,new,2025-05-01 12:00:01,2025-05-01 12:00:04;Other Pip,1005,b,2025-05-01 12:00:02,2025-05-01 "
         "12:00:02;"},

        {{AddComment, {2, 7, "Pip", kAwkwardText}}},
        {{AddComment, {3, 7, "Pip", "another kind"}}},
        {{AddComment, {2, 7, "Mo", ""}}},
        {{Comments, {2, 7}}, "id,name,message", "3,Mo,;1,Pip," + kAwkwardText + ";"},

        {{BossStatus, {9}}, "level", ""},
        {{BossRanking, {9, "pip"}}, "userId", ""},
        {{AddDamage, {9, 1, 500, "Pip", "pip"}}},
        {{AddDamage, {9, 2, int64_t{3'000'000'000}, "Pip", "pip"}}},
        {{AddDamage, {9, 2, 20, "Mo", "mo"}}},
        {{AddDamage, {9, 2, 1, "Pip", "pip"}}},
        {{AddDamage, {8, 1, 77, "Mo", "mo"}}},
        {{BossStatus, {9}}, "bossId,level,sumDamage,countUser", "9,2,3000000021,2;"},
        {{BossRanking, {9, "mo"}}, "sumDamage,userName,bossId", "3000000501,Pip,9;20,Mo,9;"},
    };
    // One more than the longest list that any reading statement gives, so that each limit cuts
    // something off. The damage grows with the number, which makes 41 both the newest and the
    // strongest.
    for (int i = 1; i <= 41; ++i) {
        const std::string name = std::to_string(i);
        steps.push_back({LoginOf(name, name, 1003, "")});
        steps.push_back({{AddComment, {1, 1, name, "hello"}}});
        steps.push_back({{AddDamage, {1, 1, i * 10, name, name}}});
    }
    const auto downTo = [](int last) {
        std::string rows;
        for (int i = 41; i >= last; --i) rows += fmt::format("{};", i);
        return rows;
    };
    // From 41 down to 2 are 40 logins, to 27 are 15 comments, and to 32 are 10 places of the
    // ranking. Player 35 is among those ten and adds nothing, while player 4 is not and gets a row
    // after them.
    steps.push_back({{TownLogins}, "userName", downTo(2)});
    steps.push_back({{Comments, {1, 1}}, "name", downTo(27)});
    steps.push_back({{BossRanking, {1, "35"}}, "userId", downTo(32)});
    steps.push_back({{BossRanking, {1, "4"}}, "userId", downTo(32) + "4;"});
    return steps;
}

using Runner = std::function<std::vector<Value>(const Step&, DateTime now)>;

// Sends every step through the given runner and compares the rows as text, so that numbers and
// text from different databases count as equal. A step that only writes expects no rows.
void CheckOperations(const Runner& run) {
    DateTime now = kStart;
    for (const Step& step : Operations()) {
        std::string rows;
        for (const Value& row : run(step, now)) {
            std::vector<std::string> cells;
            for (const std::string& member : Split(step.members, ',')) cells.push_back(row[member].AsText());
            rows += Join(cells, ",") + ";";
        }
        EXPECT_EQ(rows, step.rows) << step.statement.ToSql();
        // The dates in the expected rows depend on this pace of one second for every step.
        now = now.AddSeconds(1);
    }
}

// The runner keeps a reference, so the server has to live as long as the runner is used.
Runner Through(const Server& server) {
    return [&server](const Step& step, DateTime now) {
        // The time is captured by value, because the clock stays set after this call has returned.
        DateTime::SetClock([now] { return now; });
        const Value reply = ParseJson(ReplyTo(server, Post(server, step.statement.ToSql(), step.members))).value();
        EXPECT_EQ(reply["Status"].AsText(), "success") << step.statement.ToSql();
        return reply["arrObject"].items();
    };
}

class ServerTest : public testing::Test {
protected:
    // Without an address of a database, the server stores in SQLite, in data/server.db3.
    ServerOptions Options(const std::string& database = "") const {
        return {.dataFolder = folder_ / "data", .contentFolder = folder_ / "content", .database = database};
    }

    using RunSql = std::function<std::vector<Value>(const std::string&)>;
    RunSql OnSqlite() const {
        // The path is copied into the function, which therefore needs nothing of the fixture later
        // on.
        return [file = folder_ / "data/server.db3"](const std::string& sql) { return RunOnFile(file, sql); };
    }
    static RunSql On(PrivateMariaDb& database) {
        // Only a reference is kept, so the database must outlive the function.
        return [&database](const std::string& sql) { return database.Run(sql); };
    }

    // It belongs to the base class, so it is there before a derived fixture starts a server in its
    // constructor, and is removed after that fixture has been destroyed.
    TempFolder folder_;
};

// Reduces a reply to one word: "refused" for the plain refusal, and otherwise the status that the
// JSON gives.
std::string StatusOf(const Server& server, const Statement& statement, const std::string& members = "") {
    const std::string reply = ReplyTo(server, Post(server, statement.ToSql(), members));
    return reply == kRefusal ? "refused" : ParseJson(reply).value()["Status"].AsText();
}

/// Damage that no battle deals is refused, and so is a level that the boss has not reached.
void CheckDamageIsBounded(const Server& server) {
    // The cases build on each other. Level 3 is refused while the boss stands at 1, then accepted
    // once the hit at level 2 has gone in, so a hit may be at most one level above the highest
    // reached.
    const struct {
        int level;
        int64_t damage;
        const char* status;
    } cases[] = {
        {1, 0, "success"},
        {1, kMostDamageOfABattle, "success"},
        {1, kMostDamageOfABattle + 1, "refused"},
        {1, -1, "refused"},
        {1, INT64_MAX, "refused"},
        {0, 1, "refused"},
        {3, 1, "refused"},
        {2, 1, "success"},
        {3, 1, "success"},
        {INT32_MAX, 1, "refused"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusOf(server, {AddDamage, {4, c.level, c.damage, "Pip", "pip"}}), c.status)
            << c.level << " " << c.damage;
    }
    // Only accepted hits may count: 0, the most that a battle deals, 1 and 1 again.
    EXPECT_EQ(ReplyTo(server, Post(server, Statement{BossRanking, {4, "pip"}}.ToSql(), "sumDamage")),
              fmt::format(R"({{"Status":"success","arrObject":[{{"sumDamage":"{}"}}]}})", kMostDamageOfABattle + 2));
}

/// Rows that a server stored before it knew better still give every boss its status and ranking.
void CheckSumsNeverOverflow(const Server& server, const std::function<std::vector<Value>(const std::string&)>& run) {
    // Written straight into the table, since the server would refuse such damage. At boss 5 two
    // rows of the largest 64-bit number meet in one sum, and at boss 6 two negative ones go below
    // the smallest.
    run("INSERT INTO TDailyBosses (bossId, level, damage, userName, userId) VALUES "
        "(5, 7, 9223372036854775807, 'A', 'a'), (5, 7, 9223372036854775807, 'B', 'b'), (5, 2, 9, 'A', 'a'), "
        "(6, 1, -9223372036854775807, 'A', 'a'), (6, 2, -9223372036854775807, 'A', 'a')");
    // A sum out of range is held at the nearest number that 64 bits can hold. Player a of boss 5
    // has the largest number and 9 more, and so shows the same sum as player b.
    const struct {
        Statement statement;
        const char* reply;
    } cases[] = {
        {{BossStatus, {5}}, R"([{"sumDamage":"9223372036854775807","level":7,"countUser":2}])"},
        {{BossRanking, {5, "b"}},
         R"([{"sumDamage":"9223372036854775807","userId":"a"},{"sumDamage":"9223372036854775807","userId":"b"}])"},
        {{BossRanking, {6, "a"}}, R"([{"sumDamage":"-9223372036854775808","userId":"a"}])"},
    };
    for (const auto& c : cases) {
        // One list of members serves all the cases, since a member that a statement does not yield
        // is left out of its reply.
        const std::string reply =
            ReplyTo(server, Post(server, c.statement.ToSql(), "sumDamage,level,countUser,userId"));
        EXPECT_EQ(reply, fmt::format(R"({{"Status":"success","arrObject":{}}})", c.reply)) << c.statement.ToSql();
    }
}

TEST_F(ServerTest, BossDamageStaysWithinWhatBattlesDealOnSqlite) {
    const Server server(Options());
    CheckDamageIsBounded(server);
    CheckSumsNeverOverflow(server, OnSqlite());
}

TEST_F(ServerTest, BossDamageStaysWithinWhatBattlesDealOnMariaDb) {
    // Declared before the server, and so destroyed after it: the server never loses its database
    // while it is running.
    PrivateMariaDb database;
    const Server server(Options(database.Address()));
    CheckDamageIsBounded(server);
    CheckSumsNeverOverflow(server, On(database));
}

// The server is a temporary that lives to the end of the whole expression, so the runner's
// reference holds for every step.
TEST_F(ServerTest, TheSevenStatementsWorkOnSqlite) { CheckOperations(Through(Server(Options()))); }

TEST_F(ServerTest, AnOperatorsDamagedFilesStopTheStartAndStayAsTheyAre) {
    for (const char* file : {"keycode", "server.db3"}) {
        const TempFolder folder;
        const Path damaged = folder / file;
        // A folder with something in it stands where the file should be. It can be neither read as
        // a file nor simply replaced by one, so the start has to give up.
        std::filesystem::create_directories(damaged / "in the way");
        EXPECT_THAT([&] { Server({.dataFolder = folder.path(), .contentFolder = folder / "content"}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(damaged.string())));
        // The inner folder is the proof that nothing was cleared away to make room.
        EXPECT_TRUE(std::filesystem::is_directory(damaged / "in the way"));
    }
}

TEST_F(ServerTest, TheSevenStatementsWorkOnMariaDb) {
    const PrivateMariaDb database;
    CheckOperations(Through(Server(Options(database.Address()))));
}

// Runs the SQL text on the database without the server in between. If both give the same rows, the
// server's reading of a statement agrees with what the text means.
TEST_F(ServerTest, TheWireTextMeansTheSameToMariaDbItself) {
    PrivateMariaDb database;
    // Used for nothing but its start, which creates the tables.
    const Server makesTheTables(Options(database.Address()));
    CheckOperations([&](const Step& step, DateTime now) {
        // Sets what NOW() gives on this connection, in place of the server's clock. Run uses the
        // same connection for the next statement, so the setting still holds there.
        database.Run(fmt::format("SET timestamp = UNIX_TIMESTAMP('{}')", now.ToString()));
        return database.Run(step.statement.ToSql());
    });
}

TEST_F(ServerTest, TwoServersOnOneMariaDbLoseNoDamage) {
    const PrivateMariaDb database;
    const Server servers[] = {Server(Options(database.Address())), Server(Options(database.Address()))};
    // All 64 are under way together and alternate between the servers. Dividing by 16 makes four
    // players, each of whom strikes through both servers, and the damage of 1 to 64 adds up to 64
    // * 65 / 2 = 2080.
    for (int client = 0; client < 64; ++client) {
        const std::string player = std::to_string(client / 16);
        Post(servers[client % 2], Statement{AddDamage, {1, 1, client + 1, player, player}}.ToSql());
    }
    Http::WaitUntilIdle();
    EXPECT_EQ(ReplyTo(servers[0], Post(servers[0], Statement{BossStatus, {1}}.ToSql(), "sumDamage,countUser")),
              R"({"Status":"success","arrObject":[{"sumDamage":"2080","countUser":4}]})");
}

/// A board keeps its newest comments, and comments and logins that nobody renews go in time. A comment stored before
/// comments were stamped starts to age with the first comment after it.
void CheckStoredTextIsBounded(const ServerOptions& options,
                              const std::function<std::vector<Value>(const std::string&)>& run,
                              const std::string& tableOfOld) {
    // The table and its row must be there before the server starts, as it then meets a table
    // without a column for the time of storing.
    run("CREATE TABLE TChats " + tableOfOld);
    run("INSERT INTO TChats (type, innerId, name, message) VALUES (1, 2, 'Pip', 'from an older server')");
    const Server server(options);
    const auto countOn = [&](int board) {
        return run(fmt::format("SELECT COUNT(*) AS n FROM TChats WHERE innerId = {}", board)).at(0)["n"].AsLong();
    };
    // Sets the clock and then sends, so each statement is stored at the given moment. The clock
    // stays there for the reads that follow.
    const auto at = [&](DateTime when, const Statement& statement) {
        DateTime::SetClock([when] { return when; });
        EXPECT_EQ(StatusOf(server, statement), "success") << statement.ToSql();
    };
    at(kStart, LoginOf("Pip", "pip", 1001, ""));
    // The first comment comes on day 0, which also stamps the old one on board 2. The others come
    // a day before that one is too old. With 100 comments to a board, 102 are written and the last
    // is "101", so the oldest two have to go.
    for (int i = 0; i < StoreRules::kCommentsPerBoard + 2; ++i) {
        at(kStart.AddDays(i == 0 ? 0 : StoreRules::kCommentDays - 1), {AddComment, {1, 1, "Mo", std::to_string(i)}});
    }
    EXPECT_EQ(countOn(1), StoreRules::kCommentsPerBoard);
    // Stamped on day 0 and now one day short of its limit, the old comment must still be there.
    EXPECT_EQ(countOn(2), 1);
    EXPECT_THAT(ReplyTo(server, Post(server, Statement{Comments, {1, 1}}.ToSql(), "message")),
                testing::StartsWith(R"({"Status":"success","arrObject":[{"message":"101"},)"));
    // Another program's comments count too, on a board that the server has counted.
    at(kStart.AddDays(StoreRules::kCommentDays - 1), {AddComment, {1, 4, "Mo", "first"}});
    // As many as the board may hold, put between two comments of the server: 102 in all, of which
    // the last write must leave 100, whatever the server counted before.
    const std::vector<std::string> others(StoreRules::kCommentsPerBoard, "(1, 4, 'Pip', 'theirs')");
    run("INSERT INTO TChats (type, innerId, name, message) VALUES " + Join(others, ", "));
    at(kStart.AddDays(StoreRules::kCommentDays - 1), {AddComment, {1, 4, "Mo", "last"}});
    EXPECT_EQ(countOn(4), StoreRules::kCommentsPerBoard);

    // A comment on yet another board makes the server look for aged ones. The old comment is now a
    // day past its limit, while those of board 1 are two days old and stay.
    at(kStart.AddDays(StoreRules::kCommentDays + 1), {AddComment, {1, 3, "Mo", "later"}});
    EXPECT_EQ(countOn(2), 0);
    EXPECT_EQ(countOn(1), StoreRules::kCommentsPerBoard);
    // The login of "pip" from day 0 has aged by a day too much, and the new login is what clears
    // it away.
    at(kStart.AddDays(StoreRules::kLoginDays + 1), LoginOf("Mo", "mo", 1001, ""));
    EXPECT_EQ(ReplyTo(server, Post(server, Statement{TownLogins}.ToSql(), "userId")),
              R"({"Status":"success","arrObject":[{"userId":"mo"}]})");
}

TEST_F(ServerTest, StoredTextIsBoundedOnSqlite) {
    // The check plants its table before any server has made the folder.
    std::filesystem::create_directories(folder_ / "data");
    CheckStoredTextIsBounded(Options(), OnSqlite(),
                             "(id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER, innerId INTEGER, name TEXT, "
                             "message TEXT)");
}

/// The bytes of a store's SQLite files.
int64_t SizeOfSqliteFiles(const Path& file) {
    int64_t bytes = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        // The log and its index come and go with the connections. The form with an error code lets
        // a missing file count as nothing instead of throwing.
        const uintmax_t size = fs::file_size(file.string() + suffix, absent);
        if (!absent) bytes += int64_t(size);
    }
    return bytes;
}

/// 600 comments of 2,500 bytes, each on a page of its own, on boards `{0}` of type 1 and stored at `{1}`, as another
/// program would write them.
constexpr std::string_view kSixHundredComments =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) INSERT INTO TChats (type, innerId, "
    "name, message, storedAt) SELECT 1, {0}, 'Pip', replace(hex(zeroblob(1250)), '0', 'x'), {1} FROM n";

/// Comments that the first look of a minute changes all at once, 600 of them in a store of 4 MiB: an older server's,
/// which it stamps, and those of a month ago, which age out together. It changes them a batch at a time, and the files
/// stay within the bound meanwhile.
TEST_F(ServerTest, WhatAMinutesLookChangesAtOnceStaysWithinTheBound) {
    // Rows without a time are stamped and all stay. Those dated two months before the test's clock
    // are deleted, and none is left.
    const struct {
        const char* storedAt;
        int64_t stampedAfter;
    } cases[] = {{"NULL", 600}, {"'2025-03-01 12:00:00'", 0}};
    for (const auto& c : cases) {
        const TempFolder folder;
        const Path file = folder / "server.db3";
        RunOnFile(
            file,
            "CREATE TABLE TChats (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER, innerId INTEGER, name TEXT, "
            "message TEXT, storedAt TEXT)");
        // The "i" is put into the SQL as a column name, which gives every comment a board of its
        // own, so that the limit for one board removes none of them.
        RunOnFile(file, fmt::format(kSixHundredComments, "i", c.storedAt));
        const ServerOptions options{
            .dataFolder = folder.path(), .contentFolder = folder / "content", .storeBytes = int64_t{4} << 20};
        const Server server(options);
        DateTime::SetClock([] { return kStart; });
        std::atomic<int64_t> largest = 0;
        // Watches from a second thread, since a peak in the middle of the write would be gone by
        // the time the reply arrives.
        std::jthread sampler([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                largest = std::max(largest.load(), SizeOfSqliteFiles(file));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        // Its type 2 keeps this comment out of the count below, which looks at type 1.
        EXPECT_EQ(StatusOf(server, {AddComment, {2, 1, "Mo", "the first since"}}), "success");
        // Assigning an empty thread asks the old one to stop and waits for it, so that the value
        // read next is final.
        sampler = {};
        EXPECT_LE(largest, options.storeBytes) << c.storedAt;
        EXPECT_EQ(RunOnFile(file, "SELECT COUNT(*) AS n FROM TChats WHERE type = 1 AND storedAt IS NOT NULL")
                      .at(0)["n"]
                      .AsText(),
                  std::to_string(c.stampedAfter))
            << c.storedAt;
    }
}

/// A board that another program filled loses all but its newest comments in one deletion, which leaves the log
/// several times its share. It is cut back at once, and not only when someone writes again.
TEST_F(ServerTest, ALogThatOneWriteGrewPastItsShareIsCutBackAtOnce) {
    ServerOptions options = Options();
    // The log's share is an eighth of this, 512 KiB.
    options.storeBytes = int64_t{4} << 20;
    const Server server(options);
    DateTime::SetClock([] { return kStart; });
    EXPECT_EQ(StatusOf(server, {AddComment, {1, 1, "Mo", "first"}}), "success");
    // Cutting the log to nothing after the planting means that whatever it holds later comes from
    // the one write that follows.
    OnSqlite()(fmt::format(kSixHundredComments, 1, "NULL") + "; PRAGMA wal_checkpoint(TRUNCATE)");
    // The board holds 602 comments with this one, and all but 100 go in the same request.
    EXPECT_EQ(StatusOf(server, {AddComment, {1, 1, "Mo", "last"}}), "success");
    EXPECT_EQ(OnSqlite()("SELECT COUNT(*) AS n FROM TChats").at(0)["n"].AsText(), "100");
    // Looked at straight after the reply, with no other write that could have cut the log back.
    EXPECT_LE(fs::file_size(folder_ / "data/server.db3-wal"), options.storeBytes / 8);
}

TEST_F(ServerTest, StoredTextIsBoundedOnMariaDb) {
    PrivateMariaDb database;
    CheckStoredTextIsBounded(Options(database.Address()), On(database),
                             "(id BIGINT AUTO_INCREMENT PRIMARY KEY, type INT, innerId INT, name TEXT, message TEXT)");
}

/// One key holder writes as fast as it can, several requests at once: comments as long as a form carries, each on a
/// board of its own, and every `loginEvery`-th write a login under an ever new user id, three times what the store may
/// hold, over six minutes of the server's clock. `size` never finds the store past `bound`, nor once the flood has
/// stopped: measured every few milliseconds from the first write until after the last `atEveryMoment`, and otherwise
/// after each round of requests. The oldest go first, and the store answers throughout.
void CheckAFloodStaysWithinTheBound(const Server& server, int64_t bytesToWrite, int64_t bound, int loginEvery,
                                    bool atEveryMoment, const std::function<int64_t()>& size) {
    constexpr int kAtOnce = 32, kMinutes = 6;
    // Shared with the clock, which outlives this check.
    const auto minutes = std::make_shared<std::atomic<int>>(0);
    // The clock reads the minute afresh at each call, so raising the number moves the time for
    // requests that come later.
    DateTime::SetClock([minutes] { return kStart.AddMinutes(*minutes); });
    std::atomic<int64_t> largest = 0;
    // Declared after what it writes to, so that an ASSERT that leaves early still stops and joins
    // the thread while "largest" exists.
    std::jthread sampler;
    if (atEveryMoment) {
        sampler = std::jthread([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                largest = std::max(largest.load(), size());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    const std::string message(4000, 'x');
    int written = 0;
    // Whole minutes, so that the last holds as many comments as the others.
    const int64_t roundsAMinute = bytesToWrite / (kAtOnce * int64_t(message.size())) / kMinutes + 1;
    for (int64_t done = 1; done <= kMinutes * roundsAMinute; ++done) {
        std::vector<std::shared_ptr<HttpRequest>> round;
        for (int i = 0; i < kAtOnce; ++i, ++written) {
            // Write 0 is a login and write 1 a comment, so board 1 has the oldest comment. The
            // number of writes is a multiple of 32, and with a login at every second or eighth
            // write the last one is a comment too, as the checks at the end require.
            const Statement statement = written % loginEvery == 0
                                            ? LoginOf("Flood", std::to_string(written), 7, message)
                                            : Statement{AddComment, {1, written, "Flood", message}};
            round.push_back(Post(server, statement.ToSql()));
        }
        // A round ends before the next begins, so never more than 32 requests are under way.
        Http::WaitUntilIdle();
        for (const auto& request : round) ASSERT_TRUE(request->Succeeded()) << request->body;
        if (!atEveryMoment) largest = std::max(largest.load(), size());
        if (done % roundsAMinute == 0) ++*minutes;
    }
    // The first comment of a minute is where the store looks at what has aged.
    EXPECT_EQ(StatusOf(server, {AddComment, {2, 1, "Pip", "still here"}}), "success");
    // Leaves the sampler time to see the files after the last write, when a log could still be
    // growing.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sampler = {};
    EXPECT_LE(largest, bound);
    // Guards the test itself: a store that stayed nearly empty would keep within any bound and
    // prove nothing.
    EXPECT_GT(largest, bound / 2);
    EXPECT_LE(size(), bound);
    const auto board = [&](int board) {
        return ReplyTo(server, Post(server, Statement{Comments, {1, board}}.ToSql(), "message"));
    };
    // The oldest comment has gone and the newest is whole, so room was made from the right end.
    EXPECT_EQ(board(1), R"({"Status":"success","arrObject":[]})");
    EXPECT_EQ(board(written - 1), R"({"Status":"success","arrObject":[{"message":")" + message + R"("}]})");
    EXPECT_EQ(ReplyTo(server, Post(server, Statement{Comments, {2, 1}}.ToSql(), "message")),
              R"({"Status":"success","arrObject":[{"message":"still here"}]})");
}

TEST_F(ServerTest, AFloodOfWritesKeepsTheSqliteFilesWithinTheBound) {
    ServerOptions options = Options();
    // The flood is three times this, 12 MiB, so most of what it writes has to be removed again
    // while it goes on.
    options.storeBytes = int64_t{4} << 20;
    const Server server(options);
    // Logins of one minute share their time, and go together unless the store minds how many.
    CheckAFloodStaysWithinTheBound(server, 3 * options.storeBytes, options.storeBytes, 2, true,
                                   [&] { return SizeOfSqliteFiles(folder_ / "data/server.db3"); });
}

TEST_F(ServerTest, AFloodOfWritesKeepsMariaDbWithinTheBoundsRows) {
    PrivateMariaDb database;
    ServerOptions options = Options(database.Address());
    // MariaDB is bounded by rows and not by the size of files. This allows 1000 of them, and the
    // flood writes more than 3000.
    options.storeBytes = 1000 * StoreRules::kBytesPerRow;
    const Server server(options);
    // Requests that run together may each add their row before one of them counts. With a login for every other
    // write, a deletion and the logins meet in a deadlock now and then, and a request fails past its retries.
    CheckAFloodStaysWithinTheBound(server, 3000 * 4000, 1000 + options.threads, 8, false, [&] {
        // Counts the rows of all three tables together, since the bound is for the whole store and
        // not for each table.
        return database
            .Run(
                "SELECT (SELECT COUNT(*) FROM TChats) + (SELECT COUNT(*) FROM TUserLogins) + (SELECT COUNT(*) FROM "
                "TDailyBosses) AS n")
            .at(0)["n"]
            .AsLong();
    });
}

// Players who strike one boss and write on one board at the same moment make InnoDB give some of them up as deadlocked.
TEST_F(ServerTest, AFloodFromManyPlayersAtOnceOnMariaDbStoresEveryWrite) {
    PrivateMariaDb database;
    ServerOptions options = Options(database.Address());
    // Many threads make it likely that transactions overlap, which the test needs.
    options.threads = 16;
    const Server server(options);
    constexpr int kAtOnce = 64, kRounds = 15;
    int64_t dealt = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::shared_ptr<HttpRequest>> sent;
        for (int player = 0; player < kAtOnce; ++player) {
            // Eight ids for 64 requests, so each login and each player's damage is written by
            // eight requests at the same time.
            const std::string id = std::to_string(player % 8);
            // No two hits are alike: they run from 1 to 15 * 64 = 960. A hit that is lost, or
            // stored twice by a retry, therefore shows in the total of 461280.
            const int damage = round * kAtOnce + player + 1;
            dealt += damage;
            sent.push_back(Post(server, Statement{AddDamage, {1, 1, damage, id, id}}.ToSql()));
            sent.push_back(Post(server, Statement{AddComment, {1, 1, id, "go"}}.ToSql()));
            sent.push_back(Post(server, LoginOf(id, id, 1001, std::to_string(round)).ToSql()));
        }
        Http::WaitUntilIdle();
        for (const auto& request : sent) {
            const std::string reply = ReplyTo(server, request);
            ASSERT_NE(reply, kRefusal) << "round " << round;
            ASSERT_EQ(ParseJson(reply).value()["Status"].AsText(), "success") << reply;
        }
    }
    // The cast turns the decimal that SUM gives into a plain integer, which can then be read as
    // one.
    EXPECT_EQ(database.Run("SELECT CAST(SUM(damage) AS SIGNED) AS n FROM TDailyBosses").at(0)["n"].AsLong(), dealt);
    // Rounds do not overlap, so the eight logins must all hold the text of the last round, number
    // 14.
    EXPECT_EQ(database.Run("SELECT COUNT(*) AS n FROM TUserLogins WHERE playerData = '14'").at(0)["n"].AsLong(), 8);
}

/// Each table and index of the server's file, by the page that it starts on.
std::map<std::string, int> RootPages(const Path& file) {
    std::map<std::string, int> pages;
    // Views and triggers have no page of their own and are left out. The cells come as text, hence
    // the conversion.
    for (const Value& row : RunOnFile(file, "SELECT name, rootpage FROM sqlite_master WHERE rootpage > 0"))
        pages[row["name"].AsText()] = std::stoi(row["rootpage"].AsText());
    return pages;
}

/// What was set aside beside the file, under the dated name that a start gives it too.
std::vector<Path> DamagedCopies(const Path& file) {
    std::vector<Path> aside;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.stem().string() + ".damaged-")) aside.push_back(entry);
    return aside;
}

/// Every row of the three tables, as text.
std::string Rows(const Path& file) {
    // Serves as a fingerprint of the contents. The fixed order by rowid makes two of them
    // comparable, even if indexes were rebuilt in between.
    std::string rows;
    for (const char* table : {"TUserLogins", "TChats", "TDailyBosses"}) {
        for (const Value& row : RunOnFile(file, fmt::format("SELECT * FROM {} ORDER BY rowid", table)))
            rows += ToJson(row) + "\n";
    }
    return rows;
}

// SQLite's usual size of a page, on which the places in the file are reckoned.
constexpr int kPageSize = 4096;
/// A page's first byte tells its kind, and the places of its rows follow the page's header. The index of the boards
/// has an entry for board 3, 7 and its row 2, which only a request for that board reads.
enum class Flip { Kind, LastRow, BoardEntry };

/// Damages the page in place, as a failing disk might, under a server that has the file open too. Gives the bytes of
/// the whole file afterwards.
std::string FlipPage(const Path& file, int page, Flip flip) {
    std::string bytes = ReadFile(file).value();
    const size_t start = static_cast<size_t>(page - 1) * kPageSize;
    constexpr char kLeafTable = 0x0d, kLeafIndex = 0x0a;
    const bool isLeaf = bytes.at(start) == kLeafTable || bytes.at(start) == kLeafIndex;
    // Bytes 3 and 4 of a page's header hold the number of its rows, the high byte first.
    const int rows =
        static_cast<unsigned char>(bytes.at(start + 3)) << 8 | static_cast<unsigned char>(bytes.at(start + 4));
    size_t at = start;
    if (flip == Flip::Kind) {
        // Changes the kind to a number that stands for none, so that the page cannot be read at
        // all.
        bytes.at(at) ^= 0x40;
    } else if (flip == Flip::LastRow) {
        // The header takes 8 bytes on a leaf and 12 on an inner page, and each place takes two.
        // With 3 rows on a leaf, the last place begins at 8 + 2 * 2 = 12. Places below 4096 have a
        // high byte of at most 0x0f, so the flipped bit adds 4096: 0x0f20 becomes 0x1f20.
        at += (isLeaf ? 8 : 12) + 2 * (rows - 1);
        bytes.at(at) ^= 0x10;  // Past the end of the page.
    } else {
        // The entry's header, then its three numbers; the row comes to be one that is not there.
        at = bytes.find("\x04\x01\x01\x01\x03\x07\x02", start) + 6;
        if (at >= start + kPageSize) throw std::logic_error("The page holds no entry of board 3, 7");
        // The table has 44 comments, so no row has this number.
        bytes.at(at) = 99;
    }
    // Opened for reading and writing, the file is not emptied. One byte changes in the same file,
    // so a server that has it open meets the damage, which it would not in a new file put in its
    // place.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(at));
    stream.put(bytes[at]);
    return bytes;
}

class DamagedStore : public ServerTest {
protected:
    // The server is a temporary and has closed the file by the time the rows are read, so every
    // test starts from a complete store without a server.
    DamagedStore() {
        CheckOperations(Through(Server(Options())));
        whole_ = Rows(File());
    }
    ~DamagedStore() override { SetLogSink(sinkBefore_); }

    Path File() const { return folder_ / "data/server.db3"; }
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    std::string whole_;

private:
    std::vector<std::string> errors_;
    // Initialising this member puts the test's sink in place and keeps the former one for the
    // destructor. It stands after errors_, which the sink writes to and which therefore has to
    // exist first.
    LogSink sinkBefore_ = SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
    });
};

TEST_F(DamagedStore, AnIndexIsRebuiltLosingNothingAndOtherDamageStopsTheStartNamingTheFile) {
    const std::map<std::string, int> pages = RootPages(File());
    const std::string whole = ReadFile(File()).value();
    const struct {
        const char* object;
        Flip flip;
        bool mended;
    } cases[] = {
        {"sqlite_autoindex_TUserLogins_1", Flip::LastRow, true},
        {"LoginsByTime", Flip::LastRow, true},
        {"ChatsByBoard", Flip::LastRow, true},
        {"ChatsByAge", Flip::LastRow, true},
        {"sqlite_autoindex_TDailyBosses_1", Flip::LastRow, true},
        {"BossesByTime", Flip::LastRow, true},
        // What only a check of every index against its table finds.
        {"ChatsByBoard", Flip::BoardEntry, true},
        // What a rebuild cannot clear away.
        {"ChatsByBoard", Flip::Kind, false},
        {"TUserLogins", Flip::LastRow, false},
        {"TChats", Flip::LastRow, false},
        {"TDailyBosses", Flip::Kind, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.object, static_cast<int>(c.flip)));
        // Every case starts again from the undamaged bytes, so that no damage or repair of an
        // earlier one remains.
        WriteFileSafely(File(), whole);
        const std::string damaged = FlipPage(File(), pages.at(c.object), c.flip);
        if (c.mended) {
            {
                // The block closes the server again before the rows are read from the file.
                const Server server(Options());
            }
            EXPECT_EQ(Rows(File()), whole_);
            EXPECT_THAT(TakeErrors(),
                        ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr("indexes were rebuilt"))));
        } else {
            EXPECT_THAT([&] { Server server(Options()); }, ThrowsMessage<DamagedFile>(HasSubstr(File().string())));
            // A start that gives up must leave the file byte for byte as it found it, for the
            // operator to rescue.
            EXPECT_EQ(ReadFile(File()), damaged);
            EXPECT_THAT(TakeErrors(), IsEmpty());
        }
    }
}

TEST_F(DamagedStore, TheServerStartedAsAShellStartsItMendsAnIndexAndStopsAtOtherDamageNamingTheFile) {
    const std::map<std::string, int> pages = RootPages(File());
    const std::string whole = ReadFile(File()).value();
    // Port 0 lets the system choose a free one.
    const auto start = [this] {
        return std::make_unique<Process>(fmt::format("exec '{}' --data '{}' --port 0",
                                                     (ProgramFolder() / "glimmerfold-server").string(),
                                                     (folder_ / "data").string()));
    };
    FlipPage(File(), pages.at("ChatsByBoard"), Flip::BoardEntry);
    {
        const std::unique_ptr<Process> server = start();
        // The repair comes before the server listens, so its message is in the output by then.
        server->AwaitOutput("Listening on");
        EXPECT_THAT(server->Output(), AllOf(HasSubstr(File().string() + " was damaged"),
                                            HasSubstr("its indexes were rebuilt from its tables")));
        server->Signal(SIGTERM);
        EXPECT_EQ(server->ExitCode(), 0);
    }
    EXPECT_EQ(Rows(File()), whole_);

    // Puts the undamaged bytes back, so that the second half meets only the damage to the table.
    WriteFileSafely(File(), whole);
    const std::string damaged = FlipPage(File(), pages.at("TChats"), Flip::Kind);
    const std::unique_ptr<Process> server = start();
    EXPECT_EQ(server->ExitCode(), 1);
    EXPECT_THAT(server->Output(), HasSubstr(File().string() + " is damaged"));
    EXPECT_EQ(ReadFile(File()), damaged);
}

TEST_F(DamagedStore, TheServerStartedAsAShellStartsItSetsAsideWhatARequestMeetsPastMendingAndGoesOnAnswering) {
    const std::map<std::string, int> pages = RootPages(File());
    Process server(fmt::format("exec '{}' --data '{}' --port 0", (ProgramFolder() / "glimmerfold-server").string(),
                               (folder_ / "data").string()));
    // Waits for a whole line, so that the address is not read while half of it is still to come.
    server.AwaitOutput("\n");
    std::smatch listening;
    // The match points into this text, so the text needs a name and must live as long as the match
    // is read.
    const std::string output = server.Output();
    ASSERT_TRUE(std::regex_search(output, listening, std::regex(R"(Listening on (\S+))")));
    // The key is read from the file that the server has drawn it into, without the newline at its
    // end.
    const std::string address = listening.str(1), key(Trim(ReadFile(folder_ / "data/keycode").value()));
    const auto reply = [&](const Statement& statement, const std::string& members = "") {
        return Deciphered(key, Await(PostTo(address, key, statement.ToSql(), members)));
    };

    // The damage comes after the start, whose check it would otherwise not pass.
    const std::string damaged = FlipPage(File(), pages.at("TChats"), Flip::Kind);
    // The request that meets the damage is answered all the same, from the new store, which has no
    // comments yet.
    EXPECT_EQ(reply({Comments, {3, 7}}, "id"), R"({"Status":"success","arrObject":[]})");
    const std::vector<Path> aside = DamagedCopies(File());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    EXPECT_THAT(server.Output(),
                AllOf(HasSubstr(File().string() + " is damaged"), HasSubstr("set aside as " + aside[0].string())));
    EXPECT_EQ(reply({AddComment, {3, 7, "Pip", "anew"}}), R"({"Status":"success"})");
    EXPECT_EQ(reply({Comments, {3, 7}}, "message"), R"({"Status":"success","arrObject":[{"message":"anew"}]})");
    server.Signal(SIGTERM);
    EXPECT_EQ(server.ExitCode(), 0);
}

TEST_F(DamagedStore, DamagePastMendingThatRequestsMeetIsSetAsideAndANewStoreAnswersEveryOneInFlight) {
    const std::map<std::string, int> pages = RootPages(File());
    std::mutex toldMutex;
    std::vector<std::string> told;
    ServerOptions options = Options();
    // The call may come from one of the server's threads, hence the lock. The list and the mutex
    // are declared before the server and so outlive it.
    options.remadeWhileRunning = [&](const Path& file, const Path& aside) {
        const std::lock_guard lock(toldMutex);
        told.push_back(file.string() + " " + aside.string());
    };
    const Server server(options);
    const std::string damaged = FlipPage(File(), pages.at("TChats"), Flip::Kind);
    // Far more at once than the server has threads, so that many meet the damage together and others arrive as the
    // store is made anew. Those that read another table may still be answered by the damaged store.
    std::vector<std::shared_ptr<HttpRequest>> requests;
    // Two of three, 16 in all, read the damaged table, and 8 read another.
    for (int i = 0; i < 24; ++i) {
        const Statement statement = i % 3 ? Statement{Comments, {3, 7}} : Statement{BossStatus, {9}};
        requests.push_back(Post(server, statement.ToSql(), "id"));
    }
    Http::WaitUntilIdle();
    for (const auto& request : requests)
        EXPECT_THAT(Deciphered(server.keyCode(), *request), HasSubstr(R"("Status":"success")"));

    const std::vector<Path> aside = DamagedCopies(File());
    // Many requests met the damage, but only one copy, one line in the log and one call may come
    // of it.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(File().string() + " is damaged"),
                                                HasSubstr("set aside as " + aside[0].string()))));
    {
        const std::lock_guard lock(toldMutex);
        EXPECT_THAT(told, ElementsAre(File().string() + " " + aside[0].string()));
    }
    ASSERT_EQ(StatusOf(server, {AddComment, {3, 7, "Pip", "anew"}}), "success");
    EXPECT_EQ(ReplyTo(server, Post(server, Statement{Comments, {3, 7}}.ToSql(), "message")),
              R"({"Status":"success","arrObject":[{"message":"anew"}]})");
}

TEST_F(DamagedStore, DamageWithinARowIsToldAsNoMoreThanTheCheckCanKnow) {
    std::string bytes = ReadFile(File()).value();
    // A login's name and then its id, in the table's page: the id comes to hold bytes that no one wrote.
    const size_t at = bytes.find("Afieldfar");
    ASSERT_NE(at, std::string::npos);
    // The same number of bytes, so that the page stays well formed and only the contents differ.
    // The index still holds "far", which makes this look like damage to the index.
    bytes.replace(at + 6, 3, "\xff\xff\xff");
    WriteFileSafely(File(), bytes);
    {
        const Server server(Options());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr("indexes were rebuilt"),
                                                HasSubstr("cannot tell"), testing::Not(HasSubstr("losing nothing")))));
    // The rebuilt index follows the table, whose changed id is kept, so the rows are not those
    // from before.
    EXPECT_NE(Rows(File()), whole_);
}

TEST_F(DamagedStore, DamageThatARequestMeetsLaterIsMendedWhereTheIndexesHeldIt) {
    const std::map<std::string, int> pages = RootPages(File());
    const Server server(Options());
    // Damaged after the start has checked the file, so that only a request can come upon it.
    FlipPage(File(), pages.at("ChatsByBoard"), Flip::BoardEntry);
    // The comment has the id 2 as before: the same request mends the index and then gives the
    // right answer.
    EXPECT_EQ(ReplyTo(server, Post(server, Statement{Comments, {3, 7}}.ToSql(), "id")),
              R"({"Status":"success","arrObject":[{"id":2}]})");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("indexes were rebuilt")));
    EXPECT_EQ(Rows(File()), whole_);
}

TEST_F(ServerTest, EveryFileThatTheServerWritesIsTheOwnersAlone) {
    namespace fs = std::filesystem;
    // Does two things at once: it checks the permissions of each file and gives their names, so
    // that the caller can tell that the expected ones were looked at.
    const auto filesOfOthers = [&] {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder_ / "data")) {
            if (entry.is_directory()) continue;
            files.push_back(fs::relative(entry.path(), folder_ / "data").string());
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << files.back();
        }
        return files;
    };
    // A log left behind with all permissions, as from an earlier run. The server must close it to
    // others and not just take it over.
    WriteFileSafely(folder_ / "data/server.db3-wal", "");
    fs::permissions(folder_ / "data/server.db3-wal", fs::perms::all);
    {
        const Server server(Options());
        const Broker broker(TestBrokerOptions(folder_ / "data/broker"));
        EXPECT_EQ(StatusOf(server, {AddComment, {1, 1, "Pip", "hi"}}), "success");
        // Looked at while both are running, since the log and its index are there only as long as
        // the database is open.
        EXPECT_THAT(filesOfOthers(), testing::IsSupersetOf({"keycode", "server.db3", "server.db3-wal", "server.db3-shm",
                                                            "broker/mosquitto.conf"}));
    }
    EXPECT_THAT(filesOfOthers(), testing::IsSupersetOf({"broker/mosquitto.db", "broker/records"}));
}

TEST_F(ServerTest, ADatabasePasswordComesOnlyFromTheEnvironment) {
    const PrivateMariaDb database;
    // The private database asks nobody for a password, so the server can connect with this one
    // too.
    const std::string withPassword = ReplaceAll(database.Address(), "test@", "test:secret@");
    const std::string program = (ProgramFolder() / "glimmerfold-server").string();
    const std::string data = (folder_ / "data").string();
    // In whatever place and form the address is given.
    for (const std::string& arguments : {fmt::format("--database '{}' --data '{}' --port 0", withPassword, data),
                                         fmt::format("--data '{}' --port 0 --database '{}'", data, withPassword),
                                         fmt::format("--data '{}' --database='{}' --port 0", data, withPassword)}) {
        // The password must not stay where every user's list of processes shows it, so the program
        // has to end instead of going on with a warning.
        Process onCommandLine(fmt::format("exec '{}' {}", program, arguments));
        onCommandLine.AwaitOutput("give the address in GLIMMERFOLD_DATABASE instead");
        EXPECT_EQ(onCommandLine.ExitCode(), 2) << arguments;
    }

    // The same address is accepted from the environment, which shows that the place was refused
    // and not the password.
    Process fromEnvironment(
        fmt::format("GLIMMERFOLD_DATABASE='{}' exec '{}' --data '{}' --port 0", withPassword, program, data));
    fromEnvironment.AwaitOutput("Listening on");
}

TEST_F(ServerTest, AStatementForAStalledMariaDbFailsWithinTheConnectionsTimeout) {
    PrivateMariaDb database;
    const Server server(Options(database.Address()));
    // The server has a working connection from this on, so the next statement meets a database
    // that falls silent and not one that refuses to connect.
    ASSERT_EQ(StatusOf(server, Statement{AddComment, {1, 1, "Pip", "first"}}), "success");
    database.Pause();
    const auto asked = std::chrono::steady_clock::now();
    // The plain answer of every refusal, which the game reads as "fail".
    EXPECT_EQ(StatusOf(server, Statement{AddComment, {1, 1, "Pip", "stalled"}}), "refused");
    const auto waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    // Comes before the checks, as the count at the end asks the same database and would wait for
    // it.
    database.Resume();
    // At least 8 seconds show that the statement really waited for the stalled database, and fewer
    // than 10 that it was given up after one such wait and not tried through another.
    EXPECT_GE(waited, 8);
    EXPECT_LT(waited, 10);
    // A statement reported as failed must not turn up once the database goes on.
    EXPECT_THAT(database.Run("SELECT message FROM TChats"), testing::SizeIs(1));
}

TEST_F(ServerTest, AServerStartedBeforeItsDatabaseOrWhileItIsFullWaitsForIt) {
    // Chosen before there is a database, so that the server can be told where one will be.
    const LoopbackPort port;
    const auto start = [&] {
        return std::make_unique<Process>(
            fmt::format("GLIMMERFOLD_DATABASE=mariadb://test@127.0.0.1:{}/game exec '{}' --data '{}' --port 0",
                        port.number(), (ProgramFolder() / "glimmerfold-server").string(), (folder_ / "data").string()));
    };
    const std::string waiting = ". Trying again every 2 seconds";

    auto server = start();
    server->AwaitOutput(waiting);
    EXPECT_THAT(server->Output(), testing::HasSubstr("MariaDB: Can't connect to server on '127.0.0.1'"));
    // Nothing but the database changes here: the waiting server has to find it by itself.
    std::optional<PrivateMariaDb> database(port.number());
    server->AwaitOutput("Listening on");
    server.reset();

    // Every connection taken, those kept for an administrator too.
    database->Run("SET GLOBAL max_connections = 10");
    std::vector<std::unique_ptr<MYSQL, void (*)(MYSQL*)>> others;
    // Takes connections until one is refused. That must be for want of room and nothing else, and
    // the bound of 20 ends the loop if the limit did not take effect.
    for (bool full = false; !full;) {
        MYSQL* other = others.emplace_back(mysql_init(nullptr), mysql_close).get();
        full = !mysql_real_connect(other, "127.0.0.1", "test", "", "game", port.number(), nullptr, 0);
        ASSERT_TRUE(!full || mysql_errno(other) == ER_CON_COUNT_ERROR) << mysql_error(other);
        ASSERT_LT(others.size(), 20u);
    }
    server = start();
    server->AwaitOutput("Too many connections" + waiting);
    // Closing them makes room, and the server has to get in at its next try.
    others.clear();
    server->AwaitOutput("Listening on");
    server.reset();

    // While it waits, it stops as it always does.
    database.reset();
    server = start();
    server->AwaitOutput(waiting);
    server->Signal(SIGTERM);
    EXPECT_EQ(server->ExitCode(), 0);
}

// The warning is for a server that listens to others while its join line names this machine. One
// that listens on loopback alone is meant for this machine, and gets none.
TEST_F(ServerTest, TheJoinLineNamesTheAddressThatPlayersReachAndWarnsOfOneThatLeadsBackHere) {
    const struct {
        const char* options;
        const char* server;
        bool warns;
    } cases[] = {
        {"--host 0.0.0.0 --join-host 192.0.2.7", "--server http://192.0.2.7:", false},
        {"--host 0.0.0.0 --join-host localhost", "--server http://localhost:", true},
        {"--host 127.0.0.1", "--server http://127.0.0.1:", false},
    };
    for (const auto& c : cases) {
        Process server(fmt::format("exec '{}' --data '{}' --join-line --port 0 {}",
                                   (ProgramFolder() / "glimmerfold-server").string(), (folder_ / "data").string(),
                                   c.options));
        server.AwaitOutput("Players join with:");
        server.Signal(SIGTERM);
        server.ExitCode();
        EXPECT_THAT(server.Output(), testing::HasSubstr(c.server)) << c.options;
        // Compared with the expected value, so a warning that is out of place fails as well as a
        // missing one.
        EXPECT_EQ(Contains(server.Output(), "start again with --join-host ADDRESS"), c.warns) << c.options;
    }
}

TEST_F(ServerTest, AnythingElseIsRefusedAndChangesNothing) {
    const Server server(Options());
    const std::string add = Statement{AddComment, {1, 1, "Pip", "hi"}}.ToSql();
    const std::string read = Statement{Comments, {1, 1}}.ToSql();
    // Most are statements that the server knows, changed in one place: a second statement, a
    // remark, a wider condition, a second row, an unclosed text, a byte that is not UTF-8, and a
    // number one above what 32 bits hold. In the last, the two places that name the boss no longer
    // agree.
    const std::string refused[] = {
        "",
        "SELECT * FROM TUserLogins",
        add + "; DROP TABLE TChats",
        add + " -- remark",
        read + " UNION SELECT id, 1, 1, userKey, userId FROM TUserLogins",
        ReplaceAll(read, "innerId = 1", "innerId = 1 OR 1"),
        ReplaceAll(add, "'hi'", "'hi'), (1, 1, 'Mo', 'twice'"),
        ReplaceAll(add, "'hi'", "'unclosed\\'"),
        ReplaceAll(add, "hi", "\xFF"),
        ReplaceAll(add, "(1,", "(2147483648,"),
        ReplaceAll(Statement{BossStatus, {1}}.ToSql(), "bossId = 1)", "bossId = 2)"),
    };
    for (const std::string& sql : refused) EXPECT_EQ(Await(Post(server, sql)).body, kRefusal) << sql;
    // Encrypted with another key, the text deciphers to nothing that the server knows.
    EXPECT_EQ(Await(Post(server, add, "", std::string(32, 'x'))).body, kRefusal);
    // Too long a form is turned away by its size, and one without its fields as a bad request.
    // Neither reaches the statements.
    EXPECT_EQ(Await(Post(server, ReplaceAll(add, "hi", std::string(20000, 'a')))).status, 413);
    EXPECT_EQ(Await(Http::Post(server.Address() + "/api", {{"query", "!"}})).status, 400);
    // A member that no column bears is left out and is not run as SQL. The empty list also shows
    // that none of the requests above stored a comment.
    EXPECT_EQ(ReplyTo(server, Post(server, read, "id; DROP TABLE TChats")), R"({"Status":"success","arrObject":[]})");
}

TEST_F(ServerTest, ServesTheDateSheetsAndBundlesButNoOtherFile) {
    WriteFileSafely(folder_ / "content/sheets/live/MNews.csv", "shipped");
    // The zero byte shows whether a bundle is sent by its length or only as far as its first zero.
    WriteFileSafely(folder_ / "content/bundles/sprites", "zip\0bytes"s);
    // Lies where a path with ".." would lead, so that a 404 below means a refusal and not merely a
    // missing file.
    WriteFileSafely(folder_ / "data/secret.csv", "secret");
    DateTime::SetClock([] { return kStart; });
    const Server server(Options());
    Http::SetBaseAddress(server.Address() + "/");

    EXPECT_EQ(Await(Http::Get("/getdate.php")).body, "2025-05-01 12:00:00");
    EXPECT_EQ(Await(Http::Get("/bundle?id=1&myassetname=sprites")).body, "zip\0bytes"s);
    const char* news = "/spreadsheet/ccc?key=live&gid=MNews&usp=sharing&output=csv";
    EXPECT_EQ(Await(Http::Get(news)).body, "shipped");
    // A sheet in the data folder goes before the one in the content folder, from the next request
    // on and without a new start.
    WriteFileSafely(folder_ / "data/sheets/live/MNews.csv", "edited");
    EXPECT_EQ(Await(Http::Get(news)).body, "edited");

    for (const char* address : {"/spreadsheet/ccc?key=..&gid=secret", "/spreadsheet/ccc?key=live&gid=../../secret",
                                "/bundle?myassetname=../../data/keycode", "/bundle", "/%2e%2e/data/keycode"}) {
        const HttpRequest request = Await(Http::Get(address));
        EXPECT_EQ(request.status, 404) << address;
        EXPECT_FALSE(request.Succeeded());
    }
}

TEST_F(ServerTest, TheKeyCodeAndTheBrokerPasswordAreDrawnOnceForTheOwnerAlone) {
    std::string keyCode, password;
    {
        const Server first(Options());
        keyCode = first.keyCode();
        password = first.brokerPassword();
    }
    // Started on the same folder after the first has ended, so it can have the values only from
    // the files.
    const Server again(Options());
    EXPECT_EQ(again.keyCode(), keyCode);
    EXPECT_EQ(again.brokerPassword(), password);
    EXPECT_EQ(password.size(), 32u);
    // Each secret is drawn on its own, so that whoever is given the password does not hold the key
    // as well.
    EXPECT_NE(password, keyCode);
    for (const Path& file : {folder_ / "data/keycode", again.BrokerPasswordFile()})
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(ServerTest, AKeyCodeOrBrokerPasswordWithAByteThatNoTypedKeyHasStopsTheServerNamingIt) {
    for (const char* secret : {"keycode", "brokerpassword"}) {
        const TempFolder folder;
        std::string drawn = SecureRandomText(kRijndaelSize, "0123456789") + "\n";
        // Sets the top bit of one digit, which makes it a byte outside ASCII. Length and newline
        // stay right, so nothing else is wrong with the file.
        drawn[7] ^= static_cast<char>(0x80);
        // Open to others, the file would bring a line about its permissions first, and that would
        // end the wait below too early.
        WriteFileSafely(folder / secret, drawn, FileAccess::OwnerOnly);
        Process server(fmt::format("exec '{}' --data '{}' --port 0", (ProgramFolder() / "glimmerfold-server").string(),
                                   folder.path().string()));
        // Were it to start, its join line would end the wait too.
        server.AwaitOutput("\n");
        // Ends a server that started in spite of the byte, so that the test fails on the exit code
        // and does not hang.
        if (server.IsRunning()) server.Signal(SIGTERM);
        EXPECT_EQ(server.ExitCode(), 1) << secret;
        EXPECT_THAT(server.Output(), HasSubstr((folder / secret).string() + " holds a byte")) << secret;
        // The file stays as it was and is not replaced by a newly drawn secret, which would lock
        // out those who hold the old one.
        EXPECT_EQ(ReadFile(folder / secret), drawn) << secret;
    }
}

TEST_F(ServerTest, ATakenPortIsAnError) {
    const Server first(Options());
    ServerOptions same = Options();
    // The first server was given a free port by the system, and asking for that number makes the
    // clash certain.
    same.port = first.port();
    EXPECT_THROW(Server{same}, std::runtime_error);
}

TEST_F(ServerTest, TlsIsAcceptedOnlyWithATrustedCertificate) {
    ServerOptions options = Options();
    options.certificate = folder_ / "certificate.pem";
    options.privateKey = folder_ / "key.pem";
    // The certificate signs itself and names the loopback address, because the client compares the
    // address it calls with the names inside.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out '{}' "
        "-keyout '{}' 2>/dev/null",
        options.certificate.string(), options.privateKey.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Server server(options);
    // The order matters: the same request fails before the certificate is trusted and succeeds
    // afterwards, with nothing else changed.
    EXPECT_FALSE(Await(Http::Get(server.Address() + "/getdate.php")).Succeeded());
    Http::SetTrustedCertificates(options.certificate);
    EXPECT_TRUE(Await(Http::Get(server.Address() + "/getdate.php")).Succeeded());
}

TEST_F(ServerTest, PlainHttpGoesOnlyToLoopbackOrTheChosenServer) {
    WriteFileSafely(folder_ / "file", "secret");
    // The file exists and can be read, so only the scheme can be the reason for the failure.
    EXPECT_FALSE(Await(Http::Get("file://" + (folder_ / "file").string())).Succeeded());

    // This address reaches the server, but is not spelled as loopback.
    const Server server(Options());
    const std::string address = fmt::format("http://0.0.0.0:{}", server.port());
    // Keeps a proxy set in the environment from taking the request, which would decide the outcome
    // in place of the client's own rule.
    setenv("no_proxy", "*", 1);
    EXPECT_FALSE(Await(Http::Get(address + "/getdate.php")).Succeeded());
    // Choosing the server by its address is what permits plain HTTP to it. The same request then
    // goes through.
    Http::SetBaseAddress(address);
    EXPECT_TRUE(Await(Http::Get("/getdate.php")).Succeeded());
}

}  // namespace
}  // namespace gf
