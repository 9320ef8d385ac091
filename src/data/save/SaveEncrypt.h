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

    /// Replaces the file whole or not at all. Throws std::runtime_error when it cannot be written. With `keepPrevious`
    /// the file that it replaces becomes the previous generation, which whoever loads must have found good.
    void Save(std::string_view json, std::string_view filename, bool keepPrevious = false) const;
    /// Empty when the file is missing or damaged.
    std::string Load(std::string_view filename) const;
    /// The generation before the present one, or empty.
    std::string LoadPrevious(std::string_view filename) const { return Load(PreviousOf(filename)); }
    /// Whether anything lies where the file would, damaged or not.
    bool Exists(std::string_view filename) const;
    /// Renames a damaged file to a dated name beside it, which it gives. Throws std::runtime_error when it cannot.
    Path SetAside(std::string_view filename) const;

    Path SaveFolder() const { return DataFolder() / saveFolder; }
    static Path UiSaveFolder() { return DataFolder() / kRecordFolder; }

    Path FileOf(std::string_view filename) const;
    /// The name under which the generation before the present one is kept.
    static std::string PreviousOf(std::string_view filename) { return std::string(filename) + ".previous"; }

private:
    std::string saveFolder;
};

}  // namespace gf
