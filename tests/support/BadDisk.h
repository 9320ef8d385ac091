#pragma once

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "engine/base/Files.h"

namespace gf {

enum class Disk { Full, ReadOnly };

inline void PrintTo(Disk disk, std::ostream* out) { *out << (disk == Disk::Full ? "Full" : "ReadOnly"); }

/// Makes writing to a folder fail for as long as it lives, for root as for anyone else.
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
    void Set(bool bad) const { disk_ == Disk::Full ? SetFull(bad) : SetReadOnly(bad); }

    void SetFull(bool full) const {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = full ? bytesLeft_ : limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    void SetReadOnly(bool readOnly) const {
        namespace fs = std::filesystem;
        const fs::perm_options change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
        std::error_code vanished;
        fs::permissions(folder_, fs::perms::owner_write, change);
        for (const Path& path : fs::recursive_directory_iterator(folder_))
            fs::permissions(path, fs::perms::owner_write, change, vanished);

        // Root writes regardless, until it lays that right aside.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, rights);
        rights[0].effective = rights[0].permitted & ~(readOnly ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0);
        syscall(SYS_capset, &header, rights);
    }

    Disk disk_;
    Path folder_;
    rlim_t bytesLeft_;
};

}  // namespace gf
