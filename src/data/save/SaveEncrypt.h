#pragma once

#include <string>
#include <string_view>

#include "engine/base/Files.h"

namespace gf {

/// Keeps texts as enciphered files in one folder of the player's data. A file is the IV, then the Base64 of the
/// AES-256 ciphertext, each after its length as 32 bits, low byte first.
class SaveEncrypt {
public:
    /// The folder of the three save records.
    static constexpr const char* kRecordFolder = "Icon";

    explicit SaveEncrypt(std::string folderName) : saveFolder(std::move(folderName)) {}

    /// Replaces the file whole or not at all. Throws std::runtime_error when it cannot be written.
    void Save(std::string_view json, std::string_view filename) const;
    /// Empty when the file is missing or damaged.
    std::string Load(std::string_view filename) const;

    Path SaveFolder() const { return DataFolder() / saveFolder; }
    static Path UiSaveFolder() { return DataFolder() / kRecordFolder; }

private:
    Path FileOf(std::string_view filename) const;

    std::string saveFolder;
};

}  // namespace gf
