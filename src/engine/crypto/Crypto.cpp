/*
 * Wraps OpenSSL's Base64, AES-256-CBC, SHA-256 and random source, with strings as the byte
 * buffers. Encryption and decryption share one routine that differs by a flag, and random text and
 * GUIDs both draw on SecureRandomBytes. Malformed input to a decoder gives none, while a failed
 * encryption or random draw throws.
 */
#include "engine/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace gf {
namespace {

constexpr size_t kAesKeySize = 32;
constexpr size_t kAesBlockSize = 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int SizeOf(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<std::string> RunAes(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so one spare block holds the largest result: 32
    // bytes of input become 48.
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0, tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Four characters for each group of three bytes begun, plus one for the zero that
    // EVP_EncodeBlock writes at the end: 4 bytes need 8 + 1. The resize then drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // EVP_DecodeBlock counts each "=" as a zero byte and fills whole groups of three, so these
    // must be cut off afterwards: "TQ==" decodes to 3 bytes, of which 2 go.
    const size_t fill = packed.ends_with("==") ? 2 : packed.ends_with('=');
    if (packed.size() % 4 != 0) return std::nullopt;
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(packed), SizeOf(packed)) < 0) return std::nullopt;
    bytes.resize(bytes.size() - fill);
    // OpenSSL lets a misplaced "=" and stray last bits through.
    if (EncodeBase64(bytes) != packed) return std::nullopt;
    return bytes;
}

std::string EncryptAes256(std::string_view key, std::string_view iv, std::string_view plain) {
    if (auto cipher = RunAes(true, key, iv, plain)) return std::move(*cipher);
    throw std::invalid_argument("AES-256 needs a key of 32 bytes and an IV of 16");
}

std::optional<std::string> DecryptAes256(std::string_view key, std::string_view iv, std::string_view cipher) {
    return RunAes(false, key, iv, cipher);
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return Hex(digest);
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), SizeOf(bytes)) != 1) throw std::runtime_error("The system has no secure random source");
    return bytes;
}

std::string SecureRandomText(size_t count, std::string_view alphabet) {
    // For the default 62 characters this is 248, so bytes 248 to 255 are thrown away and each
    // character keeps exactly 4 byte values.
    const size_t fairBytes = 256 - 256 % alphabet.size();  // Higher ones would favour the first letters.
    std::string text;
    // Each pass draws only as many bytes as are still lacking, so the text cannot grow past
    // `count`; rejected bytes cost another pass.
    while (text.size() < count) {
        for (const unsigned char byte : SecureRandomBytes(count - text.size())) {
            if (byte < fairBytes) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

std::string NewGuid() {
    std::string bytes = SecureRandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4: random.
    // The variant: the top two bits become 10, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = Hex(bytes);
    // The positions count the dashes already put in, so they must be taken in ascending order.
    for (const size_t at : {8, 13, 18, 23}) text.insert(at, "-");
    return text;
}

}  // namespace gf
