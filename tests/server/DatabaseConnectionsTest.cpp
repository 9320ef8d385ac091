#include <gmock/gmock.h>

#include "engine/base/Value.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "engine/net/Http.h"
#include "server/PrivateMariaDb.h"
#include "server/Server.h"
#include "server/Statement.h"

namespace gf {
namespace {

constexpr const char* kIv = "1b4e28ba-2fa1-11d2-883f-0016d3cc";

// MariaDB refuses connections past its own limit, so each server must keep within the share it was given.
TEST(DatabaseConnections, AreNoMoreThanTheServersThreadsHoweverManyPlayersAsk) {
    PrivateMariaDb database;
    const TempFolder folder;
    const Server server({.dataFolder = folder.path(), .database = database.Address(), .threads = 3});
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int player = 0; player < 60; ++player) {
        const std::string name = std::to_string(player);
        const Statement damage{Statement::Kind::AddDamage, {1, 1, player + 1, name, name}};
        const std::string query = EncodeBase64(EncryptRijndael256(server.keyCode(), kIv, damage.ToSql()));
        requests.push_back(Http::Post(server.Address() + "/api", {{"ivkey", kIv}, {"query", query}}));
    }
    Http::WaitUntilIdle();
    for (const auto& request : requests) EXPECT_TRUE(request->Succeeded());

    const auto count = [&](const char* sql) { return database.Run(sql).at(0)["Value"].AsText(); };
    EXPECT_EQ(count("SELECT SUM(damage) AS Value FROM TDailyBosses"), "1830");
    // The test's own connection is one of them.
    EXPECT_LE(std::stoi(count("SHOW GLOBAL STATUS LIKE 'Max_used_connections'")), 3 + 1);
}

}  // namespace
}  // namespace gf
