#pragma once

#include <cstdio>
#include <memory>

#include "engine/base/Files.h"

namespace gf {

/// Keeps other copies of the game out of a folder for as long as it lives, by a lock file. A crash releases it too.
class FolderLock {
public:
    /// Throws std::runtime_error, with a message for the player, when the folder is taken, or cannot be written and has
    /// no lock file yet.
    explicit FolderLock(const Path& folder);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace gf
