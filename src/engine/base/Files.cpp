/*
 * Reads, writes and renames whole files, and tells a disk that refuses apart from other failures.
 * WriteFileSafely goes through a temporary file beside the target, a flush, a rename and a flush
 * of the folder; when a previous name is given, KeepAs steps in just before that rename.
 * DiskRefusalOf sorts the errno of a failed step, which decides whether WriteFileSafely throws
 * DiskError or a plain std::system_error. The data folder is one global, so SetDataFolder has to
 * run before DataFolder.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/base/DateTime.h"

namespace gf {
namespace {

// Empty until SetDataFolder has run, which DataFolder takes as not chosen. No lock guards it.
Path gDataFolder;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than it was given, so what it took is cut off the front and
        // the rest goes round again. An interrupted call (EINTR) took nothing and is simply
        // repeated.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// A rename is kept by the folder, which has to reach the disk too, or a power cut may undo it.
bool SyncFolder(const Path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // A file system that cannot sync a folder (EINVAL) has kept the rename as well as it ever will.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return synced;
}

}  // namespace

std::optional<DiskRefusal> DiskRefusalOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // What a limit on the size of files, the test's full disk among them, answers.
            return DiskRefusal::Full;
        case EROFS:
        case EACCES:
        case EPERM:
        case EIO: return DiskRefusal::Unwritable;
        // Other errors, such as ENOENT, say nothing about the disk refusing.
        default: return std::nullopt;
    }
}

DiskError::DiskError(int error, Path file, const std::string& what)
    : std::system_error(error, std::generic_category(), what), file(std::move(file)) {}

// A DiskError can be built with any errno, so one that DiskRefusalOf does not know counts as
// Unwritable.
DiskRefusal DiskError::refusal() const { return DiskRefusalOf(code().value()).value_or(DiskRefusal::Unwritable); }

std::optional<DiskError> DiskErrorOf(const std::exception& failure) {
    // Has to come first: DiskError is itself a std::system_error, and the steps below would lose
    // its file.
    if (const auto* disk = dynamic_cast<const DiskError*>(&failure)) return *disk;
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    // Only in these two categories is the value an errno. In another one, a 1 would be misread as
    // EPERM.
    const bool isErrno = system && (system->code().category() == std::generic_category() ||
                                    system->code().category() == std::system_category());
    if (!isErrno || !DiskRefusalOf(system->code().value())) return std::nullopt;
    const auto* named = dynamic_cast<const std::filesystem::filesystem_error*>(&failure);
    return DiskError(system->code().value(), named ? named->path1() : Path(), failure.what());
}

std::optional<std::string> ReadFile(const Path& file) {
    std::error_code error;
    // The size is taken before reading, so a file that shrinks in between gives none, and one that
    // grows is cut at the old size. An empty file gives an empty string, not none.
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

namespace {

/// Gives the file that is about to be replaced a second name, whole, by a link that writes none of its bytes again; or
/// else by a copy.
bool KeepAs(const Path& file, const Path& previous) {
    const std::string temporary = fmt::format("{}.{}.tmp", previous.string(), gettid());
    // link fails when its new name exists, so one left over from an earlier run has to go first.
    unlink(temporary.c_str());
    if (link(file.c_str(), temporary.c_str()) == 0) {
        if (rename(temporary.c_str(), previous.c_str()) == 0) return true;
        unlink(temporary.c_str());
        return false;
    }
    // Reached when the link could not be made, as on a file system without hard links. The nested
    // WriteFileSafely gets no previous name, so it does not come back here.
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return false;
    try {
        WriteFileSafely(previous, *bytes);
        return true;
    } catch (const std::system_error& failure) {
        // The caller reads errno after a false, so the exception's code is put back there.
        errno = failure.code().value();
        return false;
    }
}

}  // namespace

void WriteFileSafely(const Path& file, std::string_view bytes, FileAccess access, const Path& previous) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Being in the target's folder keeps the rename within one file system, and the thread's id
    // keeps two threads that write the same file off each other's temporary.
    const std::string temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                                access == FileAccess::OwnerOnly ? 0600 : 0644);
    // True when there is nothing to keep: no previous name was given, or no regular file stands
    // there yet, as on a first write. KeepAs is then skipped.
    const bool keeps = previous.empty() || !std::filesystem::is_regular_file(file);
    // The order matters. The bytes are flushed before the old file is touched, or a power cut
    // could leave the target's name on half-written data. The first step that fails stops the
    // chain, so the later ones do not run.
    const bool written = descriptor >= 0 && WriteAll(descriptor, bytes) && fsync(descriptor) == 0 &&
                         (keeps || KeepAs(file, previous)) && rename(temporary.c_str(), file.c_str()) == 0;
    // Saved at once, since close and unlink below may change errno.
    int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (!written) {
        unlink(temporary.c_str());
    } else if (SyncFolder(file.parent_path())) {
        return;
    } else {
        // The new bytes already stand under the target's name here, but the call still throws, so
        // an exception does not prove that the old file is in place.
        error = errno;
    }
    if (DiskRefusalOf(error)) throw DiskError(error, file, "Could not write " + file.string());
    throw std::system_error(error, std::generic_category(), "Could not write " + file.string());
}

void CheckWritable(const Path& folder) {
    const Path probe = folder / fmt::format(".writable.{}.tmp", gettid());
    // O_EXCL makes this fail rather than open a file that already has the name, so the unlink
    // below removes only what was made here.
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int error = errno;
    if (descriptor >= 0) {
        close(descriptor);
        unlink(probe.c_str());
    } else if (DiskRefusalOf(error)) {
        throw DiskError(error, folder, folder.string() + " cannot be written");
    }
}

namespace {

/// Reads the file through, so that the disk says whether it can.
void CheckReadable(const Path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::array<char, 1 << 16> buffer{};
    ssize_t read = descriptor < 0 ? -1 : 0;
    // Ends with 0 at the end of the file, or with -1 on an error other than EINTR. A failed open
    // starts at -1 and skips the loop, so both failures meet in the check below.
    while (descriptor >= 0 && (read = ::read(descriptor, buffer.data(), buffer.size())) != 0)
        if (read < 0 && errno != EINTR) break;
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (read < 0 && DiskRefusalOf(error)) throw DiskError(error, file, "Could not read " + file.string());
}

}  // namespace

Path SetAside(const Path& file) {
    // A file that the disk will not give back has not been shown to be damaged.
    if (std::filesystem::is_regular_file(file)) CheckReadable(file);
    const std::string stem = file.stem().string(), extension = file.extension().string();
    const std::string date = DateTime::Now().ToString("yyyy-MM-dd-HHmmss");
    Path aside;
    // rename would silently replace a file of the same name, so a free one is looked for first. A
    // second "icon.qjv" within the same second gets "-2" after the date, the next one "-3".
    for (int copy = 1; aside.empty() || std::filesystem::exists(aside); ++copy) {
        aside = file.parent_path() /
                fmt::format("{}.damaged-{}{}{}", stem, date, copy > 1 ? fmt::format("-{}", copy) : "", extension);
    }
    if (rename(file.c_str(), aside.c_str()) != 0 || !SyncFolder(file.parent_path()))
        throw std::system_error(errno, std::generic_category(), "Could not set aside " + file.string());
    return aside;
}

const Path& ProgramFolder() {
    // Looked up on the first call and kept. The link is Linux's own name for the running program,
    // so the working directory plays no part.
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const Path& PackageFolder() {
    static const Path folder = ProgramFolder() / "package";
    return folder;
}

const Path& DataFolder() {
    if (gDataFolder.empty()) throw std::logic_error("No data folder has been chosen");
    return gDataFolder;
}

void SetDataFolder(const Path& folder) {
    std::filesystem::create_directories(folder);
    // Made absolute so that a later change of the working directory does not move it. If the
    // folder cannot be made, the line above throws and the earlier choice stays.
    gDataFolder = std::filesystem::absolute(folder);
}

}  // namespace gf
