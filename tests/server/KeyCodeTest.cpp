#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

#include "app/Services.h"
#include "app/Settings.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "engine/net/Http.h"
#include "server/Statement.h"
#include "support/Process.h"

namespace gf {
namespace {

using enum Statement::Kind;

constexpr const char* kChosenIv = "chosen by the one who never knew";

std::string Xor(std::string_view a, std::string_view b) {
    std::string out(kRijndaelSize, '\0');
    for (size_t i = 0; i < kRijndaelSize; ++i) out[i] = static_cast<char>(a[i] ^ b[i]);
    return out;
}

std::string Block(std::string_view text) {
    std::string block(text.substr(0, kRijndaelSize));
    block.resize(kRijndaelSize, '\0');
    return block;
}

/// Someone who can reach the web service but has never seen its key code.
class Intruder {
public:
    explicit Intruder(std::string address) : address_(std::move(address)) {}

    std::string Send(const std::string& ivKey, const std::string& query, const std::string& members = "") const {
        const auto request = Http::Post(address_, {{"ivkey", ivKey}, {"query", query}, {"resultparam", members}});
        Http::WaitUntilIdle();
        return request->body;
    }

    /// Were a refusal enciphered under the IV that came with it, its first block would be E(IV xor F), F being the
    /// refusal's first plain block: so it asks for E(wanted) with IV = wanted xor F.
    std::string Encipher(std::string_view wanted) const {
        const std::string reply = Send(Xor(wanted, Block(R"({"Status":"fail"})")), EncodeBase64(Block("")));
        return Block(DecodeBase64(reply).value_or(""));
    }

    /// Chains the blocks of a statement through refusals, and posts it as the game would.
    void Forge(const std::string& sql) const {
        std::string chain = kChosenIv, cipher;
        for (size_t at = 0; at < sql.size(); at += kRijndaelSize) {
            chain = Encipher(Xor(chain, Block(std::string_view(sql).substr(at))));
            cipher += chain;
        }
        Send(kChosenIv, EncodeBase64(cipher));
    }

private:
    std::string address_;
};

/// Plays the attack against the web service at `address`, and checks with the key code that it won nothing.
void PlayTheAttack(const std::string& address, const std::string& keyCode) {
    const Intruder intruder(address);
    const std::string comment = Statement{AddComment, {1, 1, "Intruder", "forged"}}.ToSql();
    intruder.Forge(comment);

    const std::string chosen = Block("any block that it likes to see..");
    const std::string enciphered = EncryptRijndael256(keyCode, std::string(kRijndaelSize, '\0'), chosen);
    const std::string keyed = EncodeBase64(EncryptRijndael256(keyCode, kChosenIv, comment));
    const std::string tooLongId =
        Statement{Login, {"Pip", std::string(200, 'p'), "key", 5, 1, 123, 0, 0, 0, 1001, ""}}.ToSql();
    const std::string otherKey = EncodeBase64(EncryptRijndael256(std::string(32, 'k'), kChosenIv, comment));
    const struct {
        std::string ivKey, query;
    } refused[] = {
        {Xor(chosen, Block(R"({"Status":"fail"})")), EncodeBase64(Block(""))},
        {kChosenIv, otherKey},
        {kChosenIv, EncodeBase64(Block("x"))},
        {kChosenIv, "not base64!"},
        {"short", keyed},
        {"", ""},
        {kChosenIv, EncodeBase64(EncryptRijndael256(keyCode, kChosenIv, comment + " -- and more"))},
        {kChosenIv, EncodeBase64(EncryptRijndael256(keyCode, kChosenIv, tooLongId))},
    };
    const std::string first = intruder.Send(refused[0].ivKey, refused[0].query);
    for (const auto& [ivKey, query] : refused) {
        const std::string reply = intruder.Send(ivKey, query);
        EXPECT_EQ(reply, first) << query;
        EXPECT_EQ(reply.find(enciphered), std::string::npos);
        EXPECT_EQ(DecodeBase64(reply).value_or("").find(enciphered), std::string::npos);
    }

    // With the key code the board is there to read, and holds nothing.
    const std::string read = Statement{Comments, {1, 1}}.ToSql();
    const std::string reply =
        intruder.Send(kChosenIv, EncodeBase64(EncryptRijndael256(keyCode, kChosenIv, read)), "name,message");
    const std::string json = DecryptRijndael256(keyCode, kChosenIv, DecodeBase64(reply).value()).value().c_str();
    EXPECT_EQ(json, R"({"Status":"success","arrObject":[]})");
}

TEST(KeyCode, ARefusalTeachesTheStandaloneServerNothing) {
    const TempFolder folder;
    Process server(fmt::format("exec '{}' --data '{}' --port 0", (ProgramFolder() / "glimmerfold-server").string(),
                               folder.path().string()));
    server.AwaitOutput("\n");
    std::smatch address;
    const std::string output = server.Output();
    ASSERT_TRUE(std::regex_search(output, address, std::regex(R"(Listening on (\S+))")));
    PlayTheAttack(address.str(1) + "/api", std::string(Trim(ReadFile(folder / "keycode").value())));
}

TEST(KeyCode, ARefusalTeachesTheServerInsideTheGameNothing) {
    const TempFolder folder;
    const Services services({folder.path()});
    PlayTheAttack(Http::Resolve("/api"), Settings::Current().keyCode);
}

}  // namespace
}  // namespace gf
