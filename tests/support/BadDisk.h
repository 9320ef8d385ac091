#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "engine/base/Files.h"
#include "engine/crypto/Crypto.h"

namespace gf {

/// An unreadable one gives back none of the files, as a failing disk might not.
enum class Disk { Full, ReadOnly, Unreadable };

inline void PrintTo(Disk disk, std::ostream* out) {
    *out << (disk == Disk::Full ? "Full" : disk == Disk::ReadOnly ? "ReadOnly" : "Unreadable");
}

/// Makes writing to a folder, or reading its files, fail for as long as it lives, for root as for anyone else.
class BadDisk {
public:
    /// A full disk leaves room for files of `bytesLeft` at most, which by default lets a write begin and none end.
    BadDisk(Disk disk, Path folder, rlim_t bytesLeft = 10)
        : disk_(disk), folder_(std::move(folder)), bytesLeft_(bytesLeft) {
        Set(true);
    }
    BadDisk(const BadDisk&) = delete;
    ~BadDisk() { Set(false); }

private:
    void Set(bool bad) const {
        if (disk_ == Disk::Full) return SetFull(bad);
        SetPermission(
            disk_ == Disk::ReadOnly ? std::filesystem::perms::owner_write : std::filesystem::perms::owner_read, bad);
    }

    void SetFull(bool full) const {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = full ? bytesLeft_ : limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// On the folder and everything in it, or on one file.
    void SetPermission(std::filesystem::perms right, bool taken) const {
        namespace fs = std::filesystem;
        const fs::perm_options change = taken ? fs::perm_options::remove : fs::perm_options::add;
        std::error_code vanished;
        const bool isFolder = fs::is_directory(folder_);
        if (!isFolder || right == fs::perms::owner_write) fs::permissions(folder_, right, change);
        if (isFolder) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_))
                if (right == fs::perms::owner_write || !entry.is_directory())
                    fs::permissions(entry.path(), right, change, vanished);
        }

        // Root writes and reads regardless, until it lays those rights aside.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, rights);
        const uint32_t laid =
            CAP_TO_MASK(CAP_DAC_OVERRIDE) | (disk_ == Disk::Unreadable ? CAP_TO_MASK(CAP_DAC_READ_SEARCH) : 0);
        rights[0].effective = rights[0].permitted & ~(taken ? laid : 0);
        syscall(SYS_capset, &header, rights);
    }

    Disk disk_;
    Path folder_;
    rlim_t bytesLeft_;
};

/// The folder seen through a read-only mount of itself, for as long as it lives, as a disk mounted read-only is: the
/// system refuses every write with EROFS before it looks at rights. Mounting takes root; `mounted()` tells whether it
/// worked.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(Path folder) : folder_(std::move(folder)) {
        mounted_ = mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_ && mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            umount2(folder_.c_str(), MNT_DETACH);
            mounted_ = false;
        }
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ~ReadOnlyMount() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }

private:
    Path folder_;
    bool mounted_ = false;
};

/// A file system of its own, of `bytes`, for as long as it lives: a disk that can really be filled up. Mounting takes
/// root; `mounted()` tells whether it worked.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes) {
        std::filesystem::create_directories(root_);
        mounted_ = mount("tmpfs", root_.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0;
        std::filesystem::create_directories(path());
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) umount2(root_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    bool mounted() const { return mounted_; }
    /// A folder on it.
    Path path() const { return root_ / "folder"; }

    /// Takes all the room but `bytesLeft`, with a file beside `path()` that Release gives back.
    void Fill(size_t bytesLeft) const {
        const int filler = open(Filler().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const size_t free = FreeBytes();
        if (free > bytesLeft) posix_fallocate(filler, 0, static_cast<off_t>(free - bytesLeft));
        close(filler);
    }
    void Release() const { std::filesystem::remove(Filler()); }

    size_t FreeBytes() const {
        struct statvfs disk{};
        statvfs(root_.c_str(), &disk);
        return disk.f_bavail * disk.f_frsize;
    }

private:
    Path Filler() const { return root_ / "filler"; }

    Path root_ = std::filesystem::temp_directory_path() / ("glimmerfold-disk-" + SecureRandomText(10));
    bool mounted_ = false;
};

}  // namespace gf
