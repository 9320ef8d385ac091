#pragma once

#include <string>
#include <string_view>

#include "support/Process.h"

namespace gf {

/// glimmerfold-server, started as a shell starts it on that data folder and any free port, and what its join line
/// tells players.
class ServerProgram {
public:
    /// Waits for the join line. `options` are added to the command line: "--with-broker --broker-port 0", say.
    ServerProgram(const Path& dataFolder, const std::string& options = "");

    Process process;
    std::string keyCode, brokerPassword;
    int port = 0;
    /// 0 without a broker of its own.
    int brokerPort = 0;
};

/// A certificate for 127.0.0.1 that signs itself, as chain.pem and key.pem in that folder, and the options with
/// which the server serves TLS with it. The key is as `openssl req -newkey` takes it: "rsa:4096" makes each handshake
/// cost the server milliseconds, as it did on this machine.
std::string SelfSignedTls(const Path& folder, std::string_view newKey = "ec -pkeyopt ec_paramgen_curve:prime256v1");

/// A form for /api, as a game sends it: the statement's text enciphered under that key code and IV.
std::string KeyedPost(const std::string& keyCode, const std::string& iv, const std::string& sql,
                      const std::string& members);

}  // namespace gf
