#pragma once

#include <sqlite3.h>

#include <cerrno>

#include "engine/base/Files.h"

namespace gf {

/// The errno of the disk's refusal behind `result`, a failed call on `database`, if that is what it was: a full disk, a
/// read-only folder or a failing disk, rather than a file that SQLite cannot make sense of.
inline std::optional<int> SqliteRefusalOf(sqlite3* database, int result) {
    const int told = database ? sqlite3_system_errno(database) : 0;
    const auto either = [&](int otherwise) { return DiskRefusalOf(told) ? told : otherwise; };
    switch (result & 0xff) {
        case SQLITE_FULL: return either(ENOSPC);
        case SQLITE_IOERR: return either(EIO);
        case SQLITE_READONLY: return either(EROFS);
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            // Also what a folder in the file's place gives, which is damage.
            if (DiskRefusalOf(told)) return told;
            return std::nullopt;
        default: return std::nullopt;
    }
}

/// Whether `result` says that the file is not a database, or a damaged one.
inline bool IsSqliteDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace gf
