#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"

struct zip;

namespace gf {

/// A zip file opened for reading.
class Archive {
public:
    /// None when the file is missing or no zip file.
    static std::unique_ptr<Archive> Open(const Path& file);
    /// Writes a zip file whose bytes depend only on the entries. Throws std::runtime_error.
    static void Write(const Path& file, const std::map<std::string, std::string>& entries);

    explicit Archive(zip* handle);

    std::vector<std::string> Names() const;
    /// None when the entry is missing, damaged or unreasonably large.
    std::optional<std::string> Read(const std::string& name) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> handle_;
};

}  // namespace gf
