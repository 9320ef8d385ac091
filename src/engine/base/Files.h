#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gf {

using Path = std::filesystem::path;

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const Path& file);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes a temporary file, flushes it to the disk and renames it, so the target is whole, old or new, whatever
/// happens. Makes missing folders. Throws std::runtime_error on failure. With `previous`, the file that it replaces
/// becomes that one, once the new bytes are safe.
void WriteFileSafely(const Path& file, std::string_view bytes, FileAccess access = FileAccess::Everyone,
                     const Path& previous = {});

/// Renames a damaged file or folder to a dated name beside it, such as "gameicon.damaged-2026-12-29-041500.qjv",
/// which no earlier one has. Gives that name. Throws std::runtime_error when it cannot.
Path SetAside(const Path& file);

/// Where the running program lies.
const Path& ProgramFolder();
/// The read-only app package: "package" beside the program.
const Path& PackageFolder();

/// Where this player's files are kept. Set once at start-up.
const Path& DataFolder();
void SetDataFolder(const Path& folder);

}  // namespace gf
