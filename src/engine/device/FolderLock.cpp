#include "engine/device/FolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace gf {

FolderLock::FolderLock(const Path& folder) : file_(std::fopen((folder / "lock").c_str(), "ae"), std::fclose) {
    const Path lock = folder / "lock";
    const int refused = file_ ? 0 : errno;
    // A lock needs no right to write, so a disk that refuses writes is told of by what it refuses later.
    if (!file_ && DiskRefusalOf(refused)) file_.reset(std::fopen(lock.c_str(), "re"));
    if (!file_ && DiskRefusalOf(refused)) throw DiskError(refused, lock, "Could not make " + lock.string());
    if (file_ && flock(fileno(file_.get()), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw Taken("Another copy of the game is already using " + folder.string());
    throw std::filesystem::filesystem_error("Could not use the lock file", lock,
                                            std::error_code(errno, std::generic_category()));
}

}  // namespace gf
