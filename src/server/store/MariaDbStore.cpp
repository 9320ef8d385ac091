#include <errmsg.h>
#include <fmt/format.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <regex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "server/store/Store.h"

namespace gf {
namespace {

constexpr unsigned kTimeoutSeconds = 8;  // A game gives up after ten.
/// A deadlock's loser tries again after a pause that doubles each time, from 5 ms to 1.3 s: 2.6 s at most in all, well
/// within what a game waits. Each pause is drawn from its upper half, so that two losers seldom meet again.
constexpr int kDeadlockRetries = 9;
constexpr std::chrono::microseconds kFirstDeadlockPause{5000};
/// A server that is down, starting, unreachable or full.
constexpr unsigned kNotReady[] = {CR_CONNECTION_ERROR,         CR_CONN_HOST_ERROR, CR_UNKNOWN_HOST,
                                  CR_SERVER_GONE_ERROR,        CR_SERVER_LOST,     ER_CON_COUNT_ERROR,
                                  ER_TOO_MANY_USER_CONNECTIONS};
/// Counting every row takes a while, so a server counts again only once its own writes may have filled a share of
/// the room that was left, a share small enough for this many servers that write together.
constexpr int64_t kServersThatShare = 16;
/// The store deletes once this share of its rows is all that is left, less than the writes under way at once may
/// fill, and until this share is free, so that it does not delete at every write.
constexpr int64_t kHeadroomShare = 32, kFreedShare = 16;
constexpr std::string_view kRowCount =
    "SELECT (SELECT COUNT(*) FROM TChats) + (SELECT COUNT(*) FROM TUserLogins) + (SELECT COUNT(*) FROM TDailyBosses) "
    "AS n";

// The binary collation compares user ids exactly, as SQLite does.
constexpr std::string_view kTables[] = {
    "TUserLogins (id BIGINT AUTO_INCREMENT PRIMARY KEY, userName TEXT, userId VARCHAR(128) NOT NULL UNIQUE, "
    "userKey TEXT, createDate DATETIME, updateDate DATETIME, currentGem INT, monId INT, score INT, hatId INT, "
    "weaponId INT, shieldId INT, mapId INT, playerData TEXT, INDEX (updateDate))",
    "TChats (id BIGINT AUTO_INCREMENT PRIMARY KEY, type INT, innerId INT, name TEXT, message TEXT, "
    "INDEX (type, innerId))",
    "TDailyBosses (bossId INT, level INT, damage BIGINT, userName TEXT, userId VARCHAR(128), createDate DATETIME, "
    "updateDate DATETIME, PRIMARY KEY (bossId, level, userId))",
};
/// A full store deletes the damage that has gone longest without a blow.
constexpr std::string_view kBossAge = "ALTER TABLE TDailyBosses ADD INDEX IF NOT EXISTS BossesByTime (updateDate)";
constexpr std::string_view kTableOptions = "ENGINE = InnoDB CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin";
/// Comments stored before they were stamped lack the column.
constexpr std::string_view kCommentStamp =
    "ALTER TABLE TChats ADD COLUMN IF NOT EXISTS storedAt DATETIME, ADD INDEX IF NOT EXISTS ChatsByAge (storedAt)";

using Connection = std::unique_ptr<MYSQL, void (*)(MYSQL*)>;

struct Address {
    std::string user, password, host, port, database, socket;
};

Address ParseAddress(const std::string& text) {
    static const std::regex form(R"(mariadb://([^:@]+)(?::(.*))?@([^:@/]+)(?::(\d+))?/(\w+)(?:\?socket=(.+))?)");
    std::smatch found;
    if (!std::regex_match(text, found, form)) {
        throw std::runtime_error(
            "A database address reads mariadb://USER[:PASSWORD]@HOST[:PORT]/DATABASE[?socket=FILE]");
    }
    return {found[1], found[2], found[3], found[4], found[5], found[6]};
}

/// One run of one prepared statement.
class Query {
public:
    Query(MYSQL* connection, const BoundSql& bound) : query_(mysql_stmt_init(connection), mysql_stmt_close) {
        if (!query_) throw std::bad_alloc();
        Check(mysql_stmt_prepare(query_.get(), bound.sql.data(), bound.sql.size()));

        const size_t count = bound.values.size();
        std::vector<std::string> texts(count);
        std::vector<int64_t> numbers(count);
        std::vector<MYSQL_BIND> parameters(count);
        for (size_t i = 0; i < count; ++i) {
            if (bound.values[i].IsText()) {
                texts[i] = bound.values[i].AsText();
                parameters[i] = TextBuffer(texts[i]);
            } else {
                numbers[i] = bound.values[i].AsLong();
                parameters[i] = {.buffer = &numbers[i], .buffer_type = MYSQL_TYPE_LONGLONG};
            }
        }
        Check(mysql_stmt_bind_param(query_.get(), parameters.data()));

        // The loser of a deadlock has been rolled back, so running it again adds nothing twice.
        int result = mysql_stmt_execute(query_.get());
        auto pause = kFirstDeadlockPause;
        for (int i = 0; result && i < kDeadlockRetries && mysql_stmt_errno(query_.get()) == ER_LOCK_DEADLOCK; ++i) {
            std::this_thread::sleep_for(HalfToWhole(pause));
            pause *= 2;
            result = mysql_stmt_execute(query_.get());
        }
        Check(result);
    }

    std::vector<Value> ReadRows() {
        const std::unique_ptr<MYSQL_RES, void (*)(MYSQL_RES*)> columns(mysql_stmt_result_metadata(query_.get()),
                                                                       mysql_free_result);
        if (!columns) return {};
        // Without buffers a fetch only tells each cell's length.
        const unsigned count = mysql_num_fields(columns.get());
        std::vector<unsigned long> lengths(count);
        std::vector<MYSQL_BIND> cells(count);
        for (unsigned i = 0; i < count; ++i) cells[i] = {.length = &lengths[i], .buffer_type = MYSQL_TYPE_STRING};
        Check(mysql_stmt_bind_result(query_.get(), cells.data()));

        std::vector<Value> rows;
        while (Fetch(lengths)) {
            Value& row = rows.emplace_back(Value::Map());
            for (unsigned i = 0; i < count; ++i) {
                const MYSQL_FIELD& column = *mysql_fetch_field_direct(columns.get(), i);
                const bool isInteger = column.type == MYSQL_TYPE_LONG || column.type == MYSQL_TYPE_LONGLONG;
                // A SUM of 64-bit numbers is a decimal of more digits, which a game reads only up to 64 bits.
                const bool isWhole = column.type == MYSQL_TYPE_NEWDECIMAL && column.decimals == 0;
                const Value text = ReadCell(i, lengths[i]);
                row.Set(column.name, isInteger ? Value(text.AsLong()) : isWhole ? Value(Saturated(text)) : text);
            }
        }
        return rows;
    }

private:
    static std::chrono::microseconds HalfToWhole(std::chrono::microseconds pause) {
        thread_local std::minstd_rand draws(std::random_device{}());
        return std::chrono::microseconds(
            std::uniform_int_distribution<int64_t>(pause.count() / 2, pause.count())(draws));
    }

    static Value Saturated(const Value& whole) {
        const std::string text = whole.AsText();
        if (text.empty()) return whole;
        return ParseLong(text).value_or(text.starts_with('-') ? INT64_MIN : INT64_MAX);
    }

    static MYSQL_BIND TextBuffer(std::string& text) {
        return {.buffer = text.data(), .buffer_length = text.size(), .buffer_type = MYSQL_TYPE_STRING};
    }

    void Check(int result) const {
        if (result != 0) throw std::runtime_error(std::string("MariaDB: ") + mysql_stmt_error(query_.get()));
    }

    bool Fetch(std::vector<unsigned long>& lengths) {
        std::ranges::fill(lengths, 0);
        const int result = mysql_stmt_fetch(query_.get());
        if (result != MYSQL_NO_DATA && result != MYSQL_DATA_TRUNCATED) Check(result);
        return result != MYSQL_NO_DATA;
    }

    std::string ReadCell(unsigned column, size_t length) {
        std::string text(length, '\0');
        MYSQL_BIND cell = TextBuffer(text);
        if (length > 0) Check(mysql_stmt_fetch_column(query_.get(), &cell, column, 0));
        return text;
    }

    std::unique_ptr<MYSQL_STMT, my_bool (*)(MYSQL_STMT*)> query_;
};

class MariaDbStore final : public Store {
public:
    MariaDbStore(Address address, int64_t bytes)
        : address_(std::move(address)), rows_(std::max<int64_t>(bytes / StoreRules::kBytesPerRow, 1)) {
        mysql_library_init(0, nullptr, nullptr);  // Before any thread needs it.
        for (const std::string_view table : kTables) {
            Execute({fmt::format("CREATE TABLE IF NOT EXISTS {} {}", table, kTableOptions)});
        }
        Execute({std::string(kCommentStamp)});
        Execute({std::string(kBossAge)});
        KeepWithinBound();
    }

    std::vector<Value> Run(const Statement& statement, const std::string& now) override {
        if (statement.kind == Statement::Kind::AddDamage) {
            StoreRules::CheckLevel(statement,
                                   Execute(BoundSql::From(StoreRules::kHighestLevelQuery, statement.values, now)));
        }
        std::vector<Value> rows = Execute(BoundSql::From(statement.Pattern(), statement.values, now));
        std::vector<BoundSql> upkeep = upkeep_.After(statement, now);
        if (statement.kind == Statement::Kind::AddComment) upkeep.push_back(StoreRules::KeepBoard(statement));
        for (const BoundSql& work : upkeep) RunLogged([&] { Execute(work); });
        if (!statement.Reads() && writesUntilCount_.fetch_sub(1) <= 1) RunLogged([&] { KeepWithinBound(); });
        return rows;
    }

private:
    /// Counts the rows, deletes the oldest once there are more than the bound allows, and sets when to count again.
    void KeepWithinBound() {
        const std::unique_lock alone(counting_, std::try_to_lock);
        if (!alone) return;     // Another thread of this server is counting.
        writesUntilCount_ = 1;  // Should counting fail.
        const auto count = [this] { return Execute({std::string(kRowCount)}).at(0)["n"].AsLong(); };
        int64_t rows = count();
        if (rows > rows_ - rows_ / kHeadroomShare) {
            const auto run = [this](const BoundSql& sql) { return Execute(sql); };
            const int64_t goal = rows_ - rows_ / kFreedShare;
            while (rows > goal && StoreRules::DeleteOldest(run, rows - goal)) rows = count();
        }
        writesUntilCount_ = std::max<int64_t>((rows_ - rows) / kServersThatShare, 1);
    }

    /// A connection that fails is closed and not used again.
    std::vector<Value> Execute(const BoundSql& bound) {
        Connection connection = TakeIdle();
        if (connection) {
            const auto asked = std::chrono::steady_clock::now();
            if (mysql_ping(connection.get()) != 0) {
                // Silent for the whole timeout, MariaDB is stalled, and a new connection would wait as long again.
                if (std::chrono::steady_clock::now() - asked >= std::chrono::seconds(kTimeoutSeconds))
                    throw std::runtime_error(std::string("MariaDB: ") + mysql_error(connection.get()));
                connection.reset();
            }
        }
        if (!connection) connection = Connect();
        std::vector<Value> rows = Query(connection.get(), bound).ReadRows();
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
        return rows;
    }

    Connection TakeIdle() {
        const std::lock_guard lock(mutex_);
        if (idle_.empty()) return {nullptr, mysql_close};
        Connection connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
    }

    Connection Connect() const {
        Connection connection(mysql_init(nullptr), mysql_close);
        MYSQL* handle = connection.get();
        if (!handle) throw std::bad_alloc();
        for (const auto option : {MYSQL_OPT_CONNECT_TIMEOUT, MYSQL_OPT_READ_TIMEOUT, MYSQL_OPT_WRITE_TIMEOUT}) {
            mysql_options(handle, option, &kTimeoutSeconds);
        }
        mysql_options(handle, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        mysql_options(handle, MYSQL_INIT_COMMAND, "SET autocommit = 1, sql_mode = 'STRICT_ALL_TABLES'");
        const auto& [user, password, host, port, database, socket] = address_;
        if (!mysql_real_connect(handle, host.c_str(), user.c_str(), password.c_str(), database.c_str(),
                                ParseInt(port).value_or(0), socket.empty() ? nullptr : socket.c_str(), 0)) {
            const std::string error = std::string("MariaDB: ") + mysql_error(handle);
            if (std::ranges::count(kNotReady, mysql_errno(handle)) > 0) throw DatabaseNotReady(error);
            throw std::runtime_error(error);
        }
        return connection;
    }

    const Address address_;
    std::mutex mutex_;
    std::vector<Connection> idle_;
    StoreRules::Upkeep upkeep_;
    /// The most rows that it holds.
    const int64_t rows_;
    std::mutex counting_;
    std::atomic<int64_t> writesUntilCount_ = 0;
};

}  // namespace

std::unique_ptr<Store> OpenMariaDbStore(const std::string& address, int64_t bytes) {
    return std::make_unique<MariaDbStore>(ParseAddress(address), bytes);
}

}  // namespace gf
