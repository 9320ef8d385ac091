/*
 * Collects what the content steps produce and turns it into a package folder that holds nothing
 * else. Single files are written at once, while bundle assets stay in memory until FinishPackage
 * packs them. One recursive mutex guards tables, bundles, written paths and errors, so steps may
 * run in parallel and may report an error while holding it. FinishPackage reads that state without
 * the lock and therefore has to come after all parallel work. Problems are gathered as messages
 * instead of ending the run.
 */
#include "content/Build.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/assets/Archive.h"
#include "engine/base/Csv.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResources = "resources";
constexpr std::string_view kDownloadPrefix = "download_";

// A missing folder gives an empty list. The sorting is needed because a directory is walked in no
// particular order.
std::vector<std::string> FilesUnder(const Path& folder, const Path& base) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(base).string());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

Build::Build(Path contentFolder, Path buildFolder)
    : contentFolder_(std::move(contentFolder)), buildFolder_(std::move(buildFolder)) {
    // Beside the build folders, so that every preset shares it.
    const char* chosen = std::getenv("GLIMMERFOLD_CONTENT_CACHE");
    // A build folder of build/debug gives build/content-cache.
    cacheFolder_ = chosen ? Path(chosen) : buildFolder_.parent_path() / "content-cache";
}

std::vector<std::string> Build::Sources(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> files = FilesUnder(contentFolder_ / folder, contentFolder_);
    std::erase_if(files, [extension](const std::string& file) { return !file.ends_with(extension); });
    return files;
}

std::string Build::Read(std::string_view source) const {
    if (auto text = ReadFile(contentFolder_ / source)) return std::move(*text);
    throw ValueError(fmt::format("content/{}: cannot be read", source));
}

const std::vector<Value>& Build::Table(const std::string& source) {
    const std::lock_guard lock(mutex_);
    // The returned reference stays valid while other tables are added, since a map does not move
    // its entries. Parsing happens under the lock, so a second caller waits for the rows instead
    // of seeing an empty table.
    const auto [table, isNew] = tables_.try_emplace(source);
    if (isNew) table->second = ParseCsvTable(ReadFile(contentFolder_ / source).value_or(""), "content/" + source);
    return table->second;
}

void Build::Write(const std::string& packagePath, std::string_view bytes) {
    {
        const std::lock_guard lock(mutex_);
        // Claims the path before anything is written, so two threads never write the same file.
        // The lock ends with this block, which lets different files be written side by side.
        if (!written_.insert(packagePath).second) return AddError(packagePath + " is made twice");
    }
    const Path file = packageFolder() / packagePath;
    // An unchanged file is left alone and keeps its time stamp. Its path is already noted above,
    // so FinishPackage will not remove it.
    if (ReadFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) AddError("Could not write " + file.string());
}

void Build::AddAsset(const std::string& bundle, const std::string& name, std::string bytes) {
    if (bundle == kResources) return Write("resources/" + name, bytes);
    const std::lock_guard lock(mutex_);
    // emplace does not replace, so after a clash the first asset stays.
    if (!bundles_[bundle].emplace(name, std::move(bytes)).second) AddError(bundle + ":" + name + " is made twice");
}

bool Build::HasAsset(const std::string& bundle, const std::string& name) const {
    const std::lock_guard lock(mutex_);
    if (bundle == kResources) return written_.contains("resources/" + name);
    return bundles_.contains(bundle) && bundles_.at(bundle).contains(name);
}

std::string Build::Cached(std::string_view recipe, const std::function<std::string()>& make) {
    // The length is added to the hash to tell more recipes apart: one of 26 bytes ends in -1a. If
    // make throws, nothing is stored.
    const Path file = cacheFolder_ / fmt::format("{:016x}-{:x}", StableHash(recipe), recipe.size());
    if (auto bytes = ReadFile(file)) return std::move(*bytes);
    std::string bytes = make();
    WriteFileSafely(file, bytes);
    return bytes;
}

void Build::ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence at least one worker. The threads are joined when
    // this vector is destroyed, which happens before `next` goes, so the function returns only
    // after all work is done.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter hands each index to exactly one worker. Attempt is needed because
            // an exception that leaves a thread ends the program.
            for (size_t i; (i = next++) < count;) Attempt([&] { work(i); });
        });
    }
}

void Build::Error(std::string_view source, int line, std::string_view problem) {
    AddError(fmt::format("content/{}:{}: {}", source, line, problem));
}

void Build::Error(const Value& where, std::string_view problem) {
    AddError(fmt::format("{}: {}", where.Origin(), problem));
}

void Build::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        AddError(failure.what());
    }
}

void Build::AddError(std::string message) {
    const std::lock_guard lock(mutex_);
    // The same message is kept once, however many workers run into it.
    if (std::ranges::find(errors_, message) == errors_.end()) errors_.push_back(std::move(message));
}

void Build::FinishPackage() {
    for (const auto& [name, assets] : bundles_) {
        const std::string path = name.starts_with(kDownloadPrefix)
                                     ? "server/bundles/" + name.substr(kDownloadPrefix.size())
                                     : "bundles/" + name;
        uint64_t hash = 0;
        // Names and bytes are chained into one hash. The map is sorted by name, so the order in
        // which parallel steps added the assets makes no difference.
        for (const auto& [asset, bytes] : assets) hash = StableHash(bytes, StableHash(asset, hash));
        const Path stamp = buildFolder_ / "bundle-stamps" / name;
        if (ReadFile(stamp) != std::to_string(hash) || !fs::exists(packageFolder() / path)) {
            Archive::Write(packageFolder() / path, assets);
            // Written after the archive: if the run stops in between, the old stamp no longer
            // matches and the bundle is packed again.
            WriteFileSafely(stamp, std::to_string(hash));
        }
        // Noted even when the archive was left as it was, or the loop below would delete it.
        written_.insert(path);
    }
    for (const std::string& file : FilesUnder(packageFolder(), packageFolder())) {
        if (!written_.contains(file)) fs::remove(packageFolder() / file);
    }
}

}  // namespace gf::content
