/*
 * Turns text into AES-256 cipher text in Base64 and back, with the save key that PlayerKeys gives
 * at the time of the call. Reading reports failure at any stage as an empty string. The same IV
 * must be given in both directions.
 */
#include "data/save/EncryptHelper.h"

#include "app/Keys.h"
#include "engine/base/Utf8.h"
#include "engine/crypto/Crypto.h"

namespace gf::EncryptHelper {

std::string EncryptAesBase64(std::string_view text, std::string_view iv) {
    return EncodeBase64(EncryptAes256(PlayerKeys::Current().saveKey, iv, text));
}

std::string DecryptAesBase64(std::string_view base64, std::string_view iv) {
    const std::optional<std::string> cipher = DecodeBase64(base64);
    if (!cipher) return "";
    std::string text = DecryptAes256(PlayerKeys::Current().saveKey, iv, *cipher).value_or("");
    // Strips zero bytes from both ends. For text of nothing but zeros the search gives npos, and
    // adding 1 wraps to 0, so all of it is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    text.erase(0, text.find_first_not_of('\0'));
    // There is no checksum, so a changed byte can decipher without complaint, to noise.
    return IsValidUtf8(text) ? text : "";
}

std::string EncryptAesBase64(std::string_view text) { return EncryptAesBase64(text, PlayerKeys::Current().fixedIv); }

std::string DecryptAesBase64(std::string_view base64) {
    return DecryptAesBase64(base64, PlayerKeys::Current().fixedIv);
}

}  // namespace gf::EncryptHelper
