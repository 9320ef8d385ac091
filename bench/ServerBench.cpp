/*
 * Measures the server in two ways: how fast it answers many clients at once, and how long it takes
 * to open a store that is nearly full. For the first, Service starts a server on a temporary
 * folder, prepares the encrypted requests of every player and sends each one once, so that the
 * timed requests meet tables already in use. For the second, a database file is filled with rows
 * in batches and then opened repeatedly.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include "engine/base/Json.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "online/web/PlayerOnlineData.h"
#include "server/Server.h"
#include "server/Statement.h"
#include "server/store/SqliteConnection.h"
#include "server/store/Store.h"
#include "support/TempFolder.h"

namespace gf::bench {
namespace {

using enum Statement::Kind;

// Also the number of the server's threads, so that each client can be served at the same time as
// the others.
constexpr int kClients = 32;
constexpr int kPlayers = 1000, kBosses = 7, kBoards = 50;
constexpr int kTown = 1001;
constexpr const char* kIv = "1b4e28ba-2fa1-11d2-883f-0016d3cc";

/// What a full party in full gear leaves at login.
std::string Snapshot() {
    PlayerOnlineData snapshot;
    snapshot.characters.resize(5);
    snapshot.equipments.resize(6);
    return EncodeBase64(ToJson(snapshot));
}

/// A server on SQLite that every player has already used in every way.
class Service {
public:
    // Sends start after the requests of all players are ready: 1,000 players with 7 statements
    // each make 7,000 requests.
    Service() {
        for (int player = 0; player < kPlayers; ++player) AddRequestsOf(player);
        for (const httplib::Params& request : requests_) Send(request);
    }

    size_t size() const { return requests_.size(); }
    // Wraps around, so callers can keep counting up: with 7,000 requests, index 7,000 is the first
    // one again.
    bool Send(size_t index) const { return Send(requests_[index % size()]); }

private:
    void AddRequestsOf(int player) {
        // Encoded once and shared, as it is the same for every player.
        static const std::string snapshot = Snapshot();
        const std::string name = "player" + std::to_string(player);
        // Spreads the players over bosses and boards: player 123 goes to boss 4 and board 23.
        const int boss = player % kBosses, board = player % kBoards;
        const std::pair<Statement, const char*> asked[] = {
            {{Login, {name, name, "key", 5, 1, 123, 0, 0, 0, kTown, snapshot}}, ""},
            {{TownLogins}, "userId,mapId,playerData"},
            {{AddComment, {1, board, name, "This hat goes with everything."}}, ""},
            {{Comments, {1, board}}, "id,name,message"},
            {{AddDamage, {boss, 1, 100 + player, name, name}}, ""},
            {{BossStatus, {boss}}, "bossId,level,sumDamage,countUser"},
            {{BossRanking, {boss, name}}, "sumDamage,userName,bossId,userId"},
        };
        for (const auto& [statement, members] : asked) {
            // The server gets the SQL text encrypted under its own key and then in Base64. This is
            // done ahead of time, so the timed loop does not pay for it.
            const std::string query = EncodeBase64(EncryptRijndael256(server_.keyCode(), kIv, statement.ToSql()));
            requests_.push_back({{"ivkey", kIv}, {"query", query}, {"resultparam", members}});
        }
    }

    bool Send(const httplib::Params& request) const {
        // A new client for each request, so connecting is part of what is measured.
        const httplib::Result reply = httplib::Client("127.0.0.1", server_.port()).Post("/api", request);
        if (!reply) return false;
        // The clients share the processors with the server, so they decipher only the block that holds the status.
        constexpr size_t kLettersOfFirstBlock = 44;
        // A block of 32 bytes takes 44 letters of Base64, which decode to as many as 33 bytes, so
        // the result is cut to one block before it is deciphered. Text that is not Base64 becomes
        // an empty cipher.
        const std::string cipher = DecodeBase64(reply->body.substr(0, kLettersOfFirstBlock)).value_or("");
        const auto plain = DecryptRijndael256(server_.keyCode(), kIv, cipher.substr(0, kRijndaelSize));
        // The expected start is 19 characters long and so fits in the first block. Any other
        // status counts as a failure.
        return plain && plain->starts_with(R"({"Status":"success")");
    }

    // Declared before the server, so the folder is there when the server starts and is removed
    // after it has stopped.
    const TempFolder folder_;
    const Server server_{{.dataFolder = folder_.path(), .threads = kClients}};
    std::vector<httplib::Params> requests_;
};

std::unique_ptr<Service> gService;

void Serve(benchmark::State& state) {
    // Starts the clients evenly apart, so that they do not all send the same statement at once.
    // With 7,000 requests and 32 threads, thread 1 starts at 218 and thread 8 at 1,750.
    size_t next = gService->size() * state.thread_index() / state.threads();
    for (auto _ : state) {
        if (gService->Send(next++)) continue;
        state.SkipWithError("A statement failed");
        break;
    }
    state.SetItemsProcessed(state.iterations());
}
// Setup and Teardown run outside the threads, so all clients share one Service. Real time is used
// because most of the work happens in the server's threads, which a client's own processor time
// would miss.
BENCHMARK(Serve)
    ->Name("server")
    ->Setup([](const benchmark::State&) { gService = std::make_unique<Service>(); })
    ->Teardown([](const benchmark::State&) { gService.reset(); })
    ->Threads(kClients)
    ->Iterations(700)
    ->UseRealTime();

/// A batch of rows in the shares that a busy server holds: logins with their snapshots, comments and boss damage.
constexpr const char* kFilling[] = {
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
    "INSERT INTO TUserLogins (userName, userId, userKey, createDate, updateDate, currentGem, monId, score, hatId, "
    "weaponId, shieldId, mapId, playerData) SELECT 'player', hex(randomblob(16)), hex(randomblob(16)), "
    "'2026-12-01 10:00:00', datetime(1767000000 + abs(random() % 1000000), 'unixepoch'), i, 1, i, 1, 2, 3, 1001, "
    "hex(randomblob(700)) FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6250) "
    "INSERT INTO TChats (type, innerId, name, message, storedAt) SELECT abs(random() % 5), abs(random() % 20000), "
    "'player', hex(randomblob(60)), datetime(1767000000 + i, 'unixepoch') FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1250) "
    "INSERT INTO TDailyBosses SELECT i % 30, i / 30, abs(random() % 100000), 'player', hex(randomblob(16)), "
    "'2026-12-01 10:00:00', datetime(1767000000 + i, 'unixepoch') FROM n",
};

/// The check of the whole file that the server makes at every start, on a store as large as it grows unless told.
void OpenFullStore(benchmark::State& state) {
    const TempFolder folder;
    const Path file = folder / "server.db3";
    // Closed again at once, so the filling below has the file to itself.
    OpenSqliteStore(file).reset();  // Its tables.
    {
        // Lives in a block of its own, so that this connection is closed before the timed opens
        // begin.
        SqliteConnection filling(file);
        // Filling goes faster without waiting for the disk, and the file is thrown away afterwards
        // in any case.
        filling.Execute("PRAGMA synchronous = OFF");
        constexpr int64_t kLeftForTheLog = int64_t{16} << 20;
        // The size is checked after a whole batch of three inserts, so the file can end somewhat
        // above this mark. The 16 MiB held back leave room for that.
        while (static_cast<int64_t>(std::filesystem::file_size(file)) < StoreRules::kStoreBytes - kLeftForTheLog)
            for (const char* rows : kFilling) filling.Execute(rows);
    }
    // Closing the store is timed along with opening it.
    for (auto _ : state) OpenSqliteStore(file).reset();
    state.counters["MiB"] = static_cast<double>(std::filesystem::file_size(file) >> 20);
}
BENCHMARK(OpenFullStore)->Name("store_open")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace gf::bench
