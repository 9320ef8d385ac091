#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Value.h"

namespace gf::content {

/// One run of the content builder: where its steps read, what they have made, and what they found wrong.
/// Every operation may be called from inside ParallelFor.
class Build {
public:
    Build(Path contentFolder, Path buildFolder);

    const Path& contentFolder() const { return contentFolder_; }
    const Path& buildFolder() const { return buildFolder_; }
    Path packageFolder() const { return buildFolder_ / "package"; }

    /// The files under content/`folder` with that extension (".svg"), sorted, as paths relative to content/.
    std::vector<std::string> Sources(std::string_view folder, std::string_view extension) const;
    /// Throws ValueError when the file is missing.
    std::string Read(std::string_view source) const;
    /// The rows of content/`source`, a CSV file; none when the file is missing.
    const std::vector<Value>& Table(const std::string& source);

    /// Puts a file into the package.
    void Write(const std::string& packagePath, std::string_view bytes);
    /// Adds an asset to a bundle, or to the built-in resources when `bundle` is "resources".
    /// A bundle ships as package/bundles/NAME; one called "download_NAME" is served from package/server/bundles/NAME.
    void AddAsset(const std::string& bundle, const std::string& name, std::string bytes);
    bool HasAsset(const std::string& bundle, const std::string& name) const;

    /// What `make` gave for this recipe before, else what it gives now. The recipe holds everything that the result
    /// depends on, with a version to raise when the making changes.
    std::string Cached(std::string_view recipe, const std::function<std::string()>& make);
    /// Runs work(0) to work(count - 1) on all cores. What one of them throws becomes an error.
    void ParallelFor(size_t count, const std::function<void(size_t)>& work);

    void Error(std::string_view source, int line, std::string_view problem);
    void Error(const Value& where, std::string_view problem);
    /// Runs `work`; what it throws becomes an error.
    void Attempt(const std::function<void()>& work);
    const std::vector<std::string>& errors() const { return errors_; }

    /// Writes the bundles and removes from the package whatever this run did not make.
    void FinishPackage();

private:
    void AddError(std::string message);

    Path contentFolder_, buildFolder_, cacheFolder_;
    mutable std::recursive_mutex mutex_;
    std::map<std::string, std::vector<Value>> tables_;
    std::map<std::string, std::map<std::string, std::string>> bundles_;
    std::set<std::string> written_;
    std::vector<std::string> errors_;
};

}  // namespace gf::content
