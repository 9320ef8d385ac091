#pragma once

#include <string>
#include <string_view>

/// Enciphers texts under the player's save key. Everything here throws when PlayerKeys::Current does: keys that are
/// lost must not be mistaken for a damaged save.
namespace gf::EncryptHelper {

std::string EncryptAesBase64(std::string_view text, std::string_view iv);
/// Empty unless it deciphers to UTF-8 text.
std::string DecryptAesBase64(std::string_view base64, std::string_view iv);

// The same with the player's fixed IV, for the databases' pass phrase.
std::string EncryptAesBase64(std::string_view text);
std::string DecryptAesBase64(std::string_view base64);

}  // namespace gf::EncryptHelper
