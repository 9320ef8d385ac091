/*
 * Stores a text as an enciphered file of two length-prefixed blocks, the IV and then the payload,
 * and reads it back. Save draws a new random IV for each file, and Load takes the blocks in the
 * same order because the second can only be deciphered with the first. A file that is missing or
 * cut short within a block gives an empty text.
 */
#include "data/save/SaveEncrypt.h"

#include <cstdint>
#include <optional>

#include "data/save/EncryptHelper.h"
#include "engine/crypto/Crypto.h"

namespace gf {
namespace {

constexpr size_t EncryptPasswordCount = 16;
constexpr size_t kLengthBytes = 4;

// A block of 300 bytes gets the prefix 44, 1, 0, 0, since 300 = 44 + 1 * 256.
void AppendBlock(std::string& file, std::string_view block) {
    for (size_t i = 0; i < kLengthBytes; ++i) file += static_cast<char>(block.size() >> (8 * i));
    file += block;
}

// Moves `rest` past the block it returns, so successive calls walk through the file. The block is
// a view and lives no longer than the text behind `rest`.
std::optional<std::string_view> TakeBlock(std::string_view& rest) {
    if (rest.size() < kLengthBytes) return std::nullopt;
    size_t length = 0;
    // The cast to an unsigned byte keeps values from 128 up from being sign-extended into the
    // higher bits of the length.
    for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{static_cast<uint8_t>(rest[i])} << (8 * i);
    rest.remove_prefix(kLengthBytes);
    if (length > rest.size()) return std::nullopt;
    const std::string_view block = rest.substr(0, length);
    rest.remove_prefix(length);
    return block;
}

}  // namespace

void SaveEncrypt::Save(std::string_view json, std::string_view filename, bool keepPrevious) const {
    const std::string iv = SecureRandomText(EncryptPasswordCount);
    std::string file;
    AppendBlock(file, iv);
    AppendBlock(file, EncryptHelper::EncryptAesBase64(json, iv));
    const Path previous = keepPrevious ? FileOf(PreviousOf(filename)) : Path();
    // A save replaces only a file, and what stands in its place may still be wanted.
    namespace fs = std::filesystem;
    if (keepPrevious && fs::exists(fs::symlink_status(previous)) && !fs::is_regular_file(previous))
        SetAside(PreviousOf(filename));
    WriteFileSafely(FileOf(filename), file, FileAccess::Everyone, previous);
}

// The status is that of the link itself, so a link whose target is gone still counts.
bool SaveEncrypt::Exists(std::string_view filename) const {
    return std::filesystem::exists(std::filesystem::symlink_status(FileOf(filename)));
}

// The qualifier reaches the free function; without it the member would be found instead.
Path SaveEncrypt::SetAside(std::string_view filename) const { return gf::SetAside(FileOf(filename)); }

std::string SaveEncrypt::Load(std::string_view filename) const {
    const std::string file = ReadFile(FileOf(filename)).value_or("");
    std::string_view rest = file;
    const auto iv = TakeBlock(rest);
    if (!iv) return "";
    const auto payload = TakeBlock(rest);
    return payload ? EncryptHelper::DecryptAesBase64(*payload, *iv) : "";
}

Path SaveEncrypt::FileOf(std::string_view filename) const { return SaveFolder() / (std::string(filename) + ".qjv"); }

}  // namespace gf
