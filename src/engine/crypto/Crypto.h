#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gf {

/// The standard alphabet, filled with "=".
std::string EncodeBase64(std::string_view bytes);
/// White space is skipped; anything else that is not Base64 gives none.
std::optional<std::string> DecodeBase64(std::string_view text);

// AES-256 in CBC mode with PKCS7 padding. The key has 32 bytes and the IV 16.
/// Throws std::invalid_argument for a key or IV of another size.
std::string EncryptAes256(std::string_view key, std::string_view iv, std::string_view plain);
/// None when a size or the padding is wrong.
std::optional<std::string> DecryptAes256(std::string_view key, std::string_view iv, std::string_view cipher);

/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// These draw from the system's secure source, which no seed fixes.
constexpr std::string_view kDigitsAndLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
std::string SecureRandomBytes(size_t count);
std::string SecureRandomText(size_t count, std::string_view alphabet = kDigitsAndLetters);
/// A random GUID: lower-case digits in groups of 8-4-4-4-12.
std::string NewGuid();

}  // namespace gf
