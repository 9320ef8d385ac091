#include "engine/device/FolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace gf {

FolderLock::FolderLock(const Path& folder) : file_(std::fopen((folder / "lock").c_str(), "ae"), std::fclose) {
    // A lock needs no right to write, so a disk that refuses writes is told of by what it refuses later.
    if (!file_ && DiskRefusalOf(errno)) file_.reset(std::fopen((folder / "lock").c_str(), "re"));
    if (file_ && flock(fileno(file_.get()), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw std::runtime_error("Another copy of the game is already using " + folder.string());
    throw std::system_error(errno, std::generic_category(), "Could not use " + (folder / "lock").string());
}

}  // namespace gf
