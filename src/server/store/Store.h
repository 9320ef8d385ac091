#pragma once

#include <memory>
#include <string>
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

// Both make the tables that are missing, and throw std::runtime_error when the database cannot be used.
std::unique_ptr<Store> OpenSqliteStore(const Path& file);
/// The address is mariadb://USER[:PASSWORD]@HOST[:PORT]/DATABASE[?socket=FILE].
std::unique_ptr<Store> OpenMariaDbStore(const std::string& address);

}  // namespace gf
