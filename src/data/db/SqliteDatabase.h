#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/Records.h"
#include "server/store/SqliteConnection.h"

namespace gf {

/// One of the game's databases: its file in the data folder, and the connection to it. Failures throw.
class SqliteDatabase {
public:
    /// Copies the file from the package when it is missing or `isForceCopy` is set, then opens it.
    /// `passPhrase` is empty for a plain file.
    SqliteDatabase(const std::string& dbName, bool isForceCopy, bool needDecrypt, std::string_view passPhrase);

    /// Gives the number of rows changed. Text from outside goes in `arguments`, never in the query.
    int ExecuteNonQuery(std::string_view query, const SqlArguments& arguments = {});

    template <Record T>
    Rows<T> ExecuteQuery(std::string_view query, const SqlArguments& arguments = {}) {
        return _connection.Query<T>(query, arguments);
    }

    /// The first result row, or none.
    template <Record T>
    std::shared_ptr<T> QueryFirst(std::string_view query, const SqlArguments& arguments = {}) {
        return FirstOf(ExecuteQuery<T>(query, arguments));
    }

    /// The id that the database gave to the row inserted last.
    int LastInsertId() const { return _connection.LastInsertId(); }

    const Path pathDB;

private:
    friend class Transaction;

    SqliteConnection _connection;
    int openTransactions_ = 0;
    int failedStatements_ = 0;
};

}  // namespace gf
