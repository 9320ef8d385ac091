/*
 * Turns an address into an open bundle. The constructor opens a packaged or cached one at once and
 * otherwise starts a download, so download_ is set only while an answer is awaited. Poll must then
 * be called until it returns true, since it alone takes the answer, stores it and opens it from
 * the cache.
 */
#include "engine/assets/BundleCache.h"

#include <fmt/format.h>

#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"

namespace gf {
namespace {

constexpr std::string_view kPackaged = "package:";

Path CacheFolder() { return DataFolder() / "BundleCache"; }

/// The name is only compared with what is there: it never becomes a path.
std::shared_ptr<Bundle> OpenPackaged(std::string_view name) {
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(PackageFolder() / "bundles", missing)) {
        if (entry.path().filename() == name) return Bundle::Open(entry.path());
    }
    return nullptr;
}

}  // namespace

BundleRequest::BundleRequest(const std::string& address, int version) {
    if (address.starts_with(kPackaged)) {
        bundle_ = OpenPackaged(address.substr(kPackaged.size()));
        if (!bundle_) error_ = "The package has no such bundle";
        return;
    }
    // The version is part of the hash, so a new version of the same address gets its own file.
    cacheFile_ = CacheFolder() / fmt::format("{:016x}", StableHash(fmt::format("{} {}", version, address)));
    bundle_ = Bundle::Open(cacheFile_);
    if (!bundle_) download_ = Http::Get(address);
}

BundleRequest::~BundleRequest() {
    if (download_) download_->Abort();
}

bool BundleRequest::Poll() {
    if (download_ && download_->done) {
        // Copied before the request is dropped; Store may still replace it.
        error_ = download_->error;
        if (download_->Succeeded()) Store(download_->body);
        download_.reset();
    }
    return !download_;
}

float BundleRequest::Progress() const { return download_ ? download_->progress : 1; }

void BundleRequest::Store(const std::string& bytes) {
    try {
        WriteFileSafely(cacheFile_, bytes);
        bundle_ = Bundle::Open(cacheFile_);
        if (bundle_) return;
        error_ = "The answer is no bundle";
        std::filesystem::remove(cacheFile_);
    } catch (const std::runtime_error& failure) {
        // A filesystem_error is a runtime_error too, so a failing remove also ends here and
        // replaces the message.
        error_ = failure.what();
    }
}

std::string BundleCache::PackagedAddress(const std::string& name) { return std::string(kPackaged) + name; }

void BundleCache::Clear() {
    std::error_code ignored;
    std::filesystem::remove_all(CacheFolder(), ignored);
}

}  // namespace gf
