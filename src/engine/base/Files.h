#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace gf {

using Path = std::filesystem::path;

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const Path& file);

/// What the disk may answer a write, or a read, with, whatever the file holds: the file may be whole, so such a failure
/// is never taken for damage.
enum class DiskRefusal { Full, Unwritable };

/// Which refusal `error`, an errno value, is, if it is one: no room, or no right to write or a failing disk.
std::optional<DiskRefusal> DiskRefusalOf(int error);

/// Thrown where the disk refused. `file` is what could not be written or read.
struct DiskError : std::system_error {
    DiskError(int error, Path file, const std::string& what);
    DiskRefusal refusal() const;
    Path file;
};

/// The disk's refusal that `failure` tells of, with the file it names where it names one.
std::optional<DiskError> DiskErrorOf(const std::exception& failure);

/// Thrown for a file whose bytes, or what stands in its place, cannot be used: a file of a kind that may be made anew
/// is then set aside.
struct DamagedFile : std::runtime_error {
    DamagedFile(Path file, const std::string& what) : std::runtime_error(what), file(std::move(file)) {}
    Path file;
};

enum class FileAccess { Everyone, OwnerOnly };

/// Writes a temporary file, flushes it to the disk and renames it, so the target is whole, old or new, whatever
/// happens. Makes missing folders. Throws DiskError where the disk refused, std::runtime_error on other failures. With
/// `previous`, the file that it replaces becomes that one, once the new bytes are safe.
void WriteFileSafely(const Path& file, std::string_view bytes, FileAccess access = FileAccess::Everyone,
                     const Path& previous = {});

/// Throws DiskError, naming the folder, when the disk will not make a file in it; makes none that stays.
void CheckWritable(const Path& folder);

/// Renames a damaged file or folder to a dated name beside it, such as "gameicon.damaged-2026-12-29-041500.qjv",
/// which no earlier one has. Gives that name. Throws std::runtime_error when it cannot, and DiskError, leaving it, when
/// the disk will not read it through.
Path SetAside(const Path& file);

/// Where the running program lies.
const Path& ProgramFolder();
/// The read-only app package: "package" beside the program.
const Path& PackageFolder();

/// Where this player's files are kept. Set once at start-up.
const Path& DataFolder();
void SetDataFolder(const Path& folder);

}  // namespace gf
