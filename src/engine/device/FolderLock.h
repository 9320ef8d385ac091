#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "engine/base/Files.h"

namespace gf {

/// Keeps other copies of the game out of a folder for as long as it lives, by a lock file. A crash releases it too.
class FolderLock {
public:
    /// Another copy holds the folder.
    struct Taken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws Taken, DiskError where the folder cannot be written and has no lock file yet, and
    /// std::filesystem::filesystem_error, naming the lock file, where something else stands in its way.
    explicit FolderLock(const Path& folder);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace gf
