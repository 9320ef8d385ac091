#include "support/ServerProgram.h"

#include <fmt/format.h>

#include <regex>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"

namespace gf {

ServerProgram::ServerProgram(const Path& dataFolder, const std::string& options)
    : process(fmt::format("exec '{}' --data '{}' --join-line --port 0 {}",
                          (ProgramFolder() / "glimmerfold-server").string(), dataFolder.string(), options)) {
    static const std::regex joinLine(R"(GLIMMERFOLD_KEY_CODE=(\S+)(?: GLIMMERFOLD_BROKER_PASSWORD=(\S+))? )"
                                     R"(./run --server \S+:(\d+)(?: --broker \S+:(\d+))?\n)");
    process.AwaitOutput("./run --server ");
    std::smatch line;
    std::string output;
    // The line may still be on its way.
    for (int tries = 0; !std::regex_search(output = process.Output(), line, joinLine); ++tries) {
        if (tries == 100) throw std::runtime_error("The server printed no join line: " + output);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    keyCode = line[1];
    brokerPassword = line[2];
    port = ParseInt(line.str(3)).value();
    brokerPort = line[4].matched ? ParseInt(line.str(4)).value() : 0;
}

std::string SelfSignedTls(const Path& folder, std::string_view newKey) {
    const std::string chain = (folder / "chain.pem").string(), key = (folder / "key.pem").string();
    Process signing(
        fmt::format("exec openssl req -x509 -newkey {} -nodes -subj /CN=test "
                    "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}'",
                    newKey, chain, key));
    if (signing.ExitCode() != 0) throw std::runtime_error("openssl signed no certificate: " + signing.Output());
    return fmt::format("--certificate '{}' --private-key '{}'", chain, key);
}

std::string KeyedPost(const std::string& keyCode, const std::string& iv, const std::string& sql,
                      const std::string& members) {
    const std::string query = EncodeBase64(EncryptRijndael256(keyCode, iv, sql));
    const std::string body =
        fmt::format("ivkey={}&query={}&resultparam={}", iv,
                    ReplaceAll(ReplaceAll(ReplaceAll(query, "+", "%2B"), "/", "%2F"), "=", "%3D"), members);
    return fmt::format(
        "POST /api HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        body.size(), body);
}

}  // namespace gf
