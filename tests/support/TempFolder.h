#pragma once

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/crypto/Crypto.h"

namespace gf {

/// A new, empty folder that goes away with its contents.
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directories(path_); }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const Path& path() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_ = std::filesystem::temp_directory_path() / ("glimmerfold-" + SecureRandomText(10));
};

}  // namespace gf
