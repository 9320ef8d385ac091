/*
 * Inotify reports changes below the watched folder through SIGIO, and the signal handler counts
 * them. When a subfolder appears, the handler puts a watch on it too, finding the parent's path by
 * the watch number. KillAfter sets the count at which the handler raises SIGKILL, while TakeCount
 * reads the count and sets it back to zero.
 */
#include "soak/Tripwire.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <system_error>

namespace gf::Tripwire {
namespace {

constexpr uint32_t kChanges = IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE;
constexpr int kMostFolders = 64;

int gEvents = -1;
std::atomic<int> gCount = 0, gFatalCount = INT_MAX;
/// By watch. A signal handler must not allocate.
char gFolders[kMostFolders][PATH_MAX];

void WatchFolder(const char* parent, const char* name) {
    char path[PATH_MAX] = {};
    fmt::format_to_n(path, sizeof path - 1, "{}/{}", parent, name);
    const int watch = inotify_add_watch(gEvents, path, kChanges);
    if (watch >= 0 && watch < kMostFolders) std::ranges::copy(path, gFolders[watch]);
}

/// Runs as the system call that made the change returns.
void OnChange(int) {
    // The last read of the loop fails with EAGAIN once the queue is empty, and the interrupted
    // code must not find that in its errno.
    const int errorBefore = errno;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(gEvents, buffer, sizeof buffer)) > 0;) {
        for (const char* next = buffer; next < buffer + size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(next);
            if (event.mask == (IN_CREATE | IN_ISDIR)) WatchFolder(gFolders[event.wd], event.name);
            if (++gCount >= gFatalCount) raise(SIGKILL);
            next += sizeof event + event.len;
        }
    }
    errno = errorBefore;
}

}  // namespace

void Watch(const Path& folder) {
    signal(SIGIO, OnChange);
    gEvents = inotify_init1(IN_CLOEXEC);
    // SIGIO goes to the thread that calls Watch, not to whichever thread of the process the kernel
    // would pick.
    const f_owner_ex thisThread{F_OWNER_TID, gettid()};
    if (fcntl(gEvents, F_SETFL, O_ASYNC | O_NONBLOCK) != 0 || fcntl(gEvents, F_SETOWN_EX, &thisThread) != 0)
        throw std::system_error(errno, std::generic_category(), "Could not watch " + folder.string());
    WatchFolder(folder.c_str(), ".");
}

int TakeCount() { return gCount.exchange(0); }

// Counts on from now: with 7 changes counted so far, KillAfter(3) kills at the tenth.
void KillAfter(int changes) { gFatalCount = gCount + changes; }

}  // namespace gf::Tripwire
