/*
 * Reads and writes zip files through libzip. An opened archive owns its handle and releases it
 * with zip_discard, which writes nothing back. Written files are reproducible: the map yields the
 * entries in name order, and each is stored uncompressed with the same date.
 */
#include "engine/assets/Archive.h"

#include <zip.h>

namespace gf {
namespace {

// In bytes: 64 << 20 is 67,108,864, or 64 MiB.
constexpr zip_uint64_t kLargestEntry = 64 << 20;
constexpr time_t kFixedDate = 1'600'000'000;

}  // namespace

Archive::Archive(zip* handle) : handle_(handle, zip_discard) {}

std::unique_ptr<Archive> Archive::Open(const Path& file) {
    zip* handle = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return handle ? std::make_unique<Archive>(handle) : nullptr;
}

void Archive::Write(const Path& file, const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(file.parent_path());
    zip* handle = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool written = handle != nullptr;
    for (const auto& [name, bytes] : entries) {
        if (!written) break;
        const auto index =
            zip_file_add(handle, name.c_str(), zip_source_buffer(handle, bytes.data(), bytes.size(), 0), 0);
        // Pictures and sounds are compressed already.
        written = index >= 0 && zip_set_file_compression(handle, index, ZIP_CM_STORE, 0) == 0 &&
                  zip_file_set_mtime(handle, index, kFixedDate, 0) == 0;
    }
    if (written && zip_close(handle) == 0) return;
    // A failed zip_close does not free the handle, so it is discarded here; it is null when
    // opening failed.
    if (handle) zip_discard(handle);
    throw std::runtime_error("Could not write " + file.string());
}

std::vector<std::string> Archive::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(handle_.get(), 0); ++i) {
        if (const char* name = zip_get_name(handle_.get(), i, 0)) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> Archive::Read(const std::string& name) const {
    zip_stat_t entry;
    // The size is checked before the buffer is allocated, so a huge declared size costs no memory.
    if (zip_stat(handle_.get(), name.c_str(), 0, &entry) != 0 || entry.size > kLargestEntry) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(handle_.get(), entry.index, 0),
                                                                 zip_fclose);
    std::string bytes(entry.size, '\0');
    // A read that comes up short counts as a failure, so no partly filled entry is returned.
    if (!file || zip_fread(file.get(), bytes.data(), entry.size) != std::ssize(bytes)) return std::nullopt;
    return bytes;
}

}  // namespace gf
