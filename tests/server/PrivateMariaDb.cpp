/*
 * Runs a mariadbd process in a temporary folder and keeps one client connection to it, through
 * which Run sends SQL. Launch starts the process and tries to connect until it answers, and Use
 * then prepares the session, so the two belong together in this order. Stop leaves neither process
 * nor connection, and nothing but Start may follow it, since the other calls need both.
 */
#include "server/PrivateMariaDb.h"

#include <fmt/format.h>
#include <signal.h>

#include <chrono>
#include <thread>

namespace gf {

// The database is created only here. Start finds it in the folder already, where creating it again
// would fail.
PrivateMariaDb::PrivateMariaDb(int port, const std::string& address) : port_(port), address_(address) {
    Launch();
    Run("CREATE DATABASE game");
    Use();
}

void PrivateMariaDb::Start() {
    Launch();
    Use();
}

// Without accounts it needs no system tables, and starts in an empty folder.
void PrivateMariaDb::Launch() {
    // With exec the shell becomes the server itself, so that the signals of Stop and Pause reach
    // mariadbd and not a shell around it.
    process_.emplace(
        fmt::format("PATH=$PATH:/usr/sbin exec mariadbd --no-defaults --user=$(id -un) --datadir='{0}' --tmpdir='{0}' "
                    "--socket='{0}/socket' {1} --skip-grant-tables --innodb-log-file-size=8M "
                    "--innodb-buffer-pool-size=16M --innodb-flush-log-at-trx-commit=0",
                    folder_.path().string(),
                    port_ == 0 ? "--skip-networking" : fmt::format("--bind-address={} --port={}", address_, port_)));
    do {
        // Asked before every try, so that a server that has ended gives its own output as the
        // reason instead of being waited for endlessly.
        if (!process_->IsRunning()) throw std::runtime_error("MariaDB did not start: " + process_->Output());
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        connection_.reset(mysql_init(nullptr));
    } while (
        !mysql_real_connect(connection_.get(), "localhost", "test", "", nullptr, 0, (folder_ / "socket").c_str(), 0));
}

// Both settings belong to the connection and not to the data, so each new connection needs them
// again.
void PrivateMariaDb::Use() {
    for (const char* sql : {"USE game", "SET NAMES utf8mb4"}) Run(sql);
}

void PrivateMariaDb::Stop() {
    connection_.reset();
    process_->Signal(SIGTERM);
    if (const int code = process_->ExitCode(); code != 0)
        throw std::runtime_error(fmt::format("MariaDB ended with {}: {}", code, process_->Output()));
    process_.reset();
}

std::string PrivateMariaDb::Address() const {
    return "mariadb://test@localhost/game?socket=" + (folder_ / "socket").string();
}

void PrivateMariaDb::Pause() const {
    process_->Signal(SIGSTOP);
    // A signal takes effect some time after it is sent. Waiting here means that the server answers
    // nobody once Pause returns.
    AwaitStopped(process_->id());
}

void PrivateMariaDb::Resume() const { process_->Signal(SIGCONT); }

std::vector<Value> PrivateMariaDb::Run(const std::string& sql) {
    if (mysql_real_query(connection_.get(), sql.data(), sql.size()) != 0) {
        throw std::runtime_error(mysql_error(connection_.get()));
    }
    // A statement without a result set, such as an INSERT, gives null here, and the list of rows
    // stays empty.
    const std::unique_ptr<MYSQL_RES, void (*)(MYSQL_RES*)> result(mysql_store_result(connection_.get()),
                                                                  mysql_free_result);
    std::vector<Value> rows;
    while (MYSQL_ROW cells = result ? mysql_fetch_row(result.get()) : nullptr) {
        Value& row = rows.emplace_back();
        for (unsigned i = 0; i < mysql_num_fields(result.get()); ++i) {
            // The length is passed along, so that a cell with a zero byte inside is not cut short.
            row.Set(mysql_fetch_field_direct(result.get(), i)->name,
                    std::string(cells[i], mysql_fetch_lengths(result.get())[i]));
        }
    }
    return rows;
}

}  // namespace gf
