/*
 * Pins the ciphers to fixed outputs, then checks that decoding gives the text back and refuses
 * malformed input; GUIDs, which differ from call to call, are checked by their shape.
 */
#include "engine/crypto/Crypto.h"

#include <gmock/gmock.h>

#include "engine/crypto/Rijndael.h"

namespace gf {
namespace {

constexpr std::string_view kKey = "abcdefghijklmnopqrstuvwxyz012345";
constexpr std::string_view kIv = "1b4e28ba-2fa1-11d2-883f-0016d3cc";

TEST(Crypto, RijndaelMatchesKnownAnswersAndChainsItsBlocks) {
    const std::string block = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(EncodeBase64(EncryptRijndael256(kKey, kIv, "SELECT 1")), "aNqlrX0GkB8MxEtOKLA+3rb3HqxurObChxcHjHUBnkU=");
    const std::string first = EncryptRijndael256(kKey, kIv, block);
    EXPECT_EQ(EncodeBase64(first), "CdvDIc9++DsaNxy38bJuI8OqE29hh4lcBbaI4KKR0VI=");

    const std::string both = EncryptRijndael256(kKey, kIv, block + "!");
    // 33 bytes take two 32-byte blocks. The second equals "!" encrypted alone with the first
    // cipher block as its IV, which is cipher block chaining. Decryption leaves the 31 zero bytes
    // of padding on.
    EXPECT_EQ(both, first + EncryptRijndael256(kKey, first, "!"));
    EXPECT_EQ(DecryptRijndael256(kKey, kIv, both), block + "!" + std::string(31, '\0'));
    EXPECT_FALSE(DecryptRijndael256(kKey, kIv, both.substr(1)));
}

TEST(Crypto, AesMatchesTheOpensslCommand) {
    const std::string cipher = EncryptAes256(kKey, kIv.substr(0, 16), "toffee");
    EXPECT_EQ(EncodeBase64(cipher), "3aOIA/qyQEc0Yu/CcijZLQ==");
    EXPECT_EQ(DecryptAes256(kKey, kIv.substr(0, 16), cipher), "toffee");
    // kIv is 32 bytes long, so it serves as a wrong key of the right length.
    EXPECT_FALSE(DecryptAes256(kIv, kIv.substr(0, 16), cipher));
}

TEST(Crypto, Base64RefusesWhatItWouldNotWrite) {
    EXPECT_EQ(DecodeBase64("Zm9v\nYg==\n"), "foob");
    EXPECT_EQ(DecodeBase64(""), "");
    // "Yh==" holds the same byte as "Yg==", but the bits left over after it are not zero.
    for (const char* bad : {"Zm9", "Zm=v", "====", "<p>!", "Yh=="}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST(Crypto, GuidsAreWellFormedAndFresh) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace gf
