#pragma once

#include <memory>
#include <string>

namespace gf {

class Bundle;
struct HttpRequest;

/// Gets one bundle: out of the download cache, or else by downloading it into the cache. Dropping it gives up.
class BundleRequest {
public:
    BundleRequest(const std::string& address, int version);
    ~BundleRequest();
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    /// Takes in what has arrived. True once the request is done, however it went.
    bool Poll();
    /// From 0 to 1.
    float Progress() const;
    /// None until it is done, and after a failure.
    const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
    const std::string& error() const { return error_; }

private:
    void Store(const std::string& bytes);

    std::string cacheFile_, error_;
    std::shared_ptr<HttpRequest> download_;
    std::shared_ptr<Bundle> bundle_;
};

/// Downloaded bundles, kept in the data folder under a hash of address and version.
namespace BundleCache {

/// The address of a bundle that ships in the app package. Such a bundle is read where it lies, at any version.
std::string PackagedAddress(const std::string& name);
/// Bundles that are open stay usable.
void Clear();

}  // namespace BundleCache
}  // namespace gf
