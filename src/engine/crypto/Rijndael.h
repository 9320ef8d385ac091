#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gf {

// Rijndael with a 256-bit block and key in CBC mode. This is not AES, whose block has 128 bits.

/// The size of a block, of the key and of the IV.
constexpr size_t kRijndaelSize = 32;

/// Fills the last block with zero bytes. Throws std::invalid_argument for a key or IV of the wrong size.
std::string EncryptRijndael256(std::string_view key, std::string_view iv, std::string_view plain);
/// As long as the input: the zero fill stays. None when a size is wrong.
std::optional<std::string> DecryptRijndael256(std::string_view key, std::string_view iv, std::string_view cipher);

}  // namespace gf
