#include <benchmark/benchmark.h>
#include <httplib.h>

#include "engine/base/Json.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "online/web/PlayerOnlineData.h"
#include "server/Server.h"
#include "server/Statement.h"
#include "support/TempFolder.h"

namespace gf::bench {
namespace {

using enum Statement::Kind;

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
    Service() {
        for (int player = 0; player < kPlayers; ++player) AddRequestsOf(player);
        for (const httplib::Params& request : requests_) Send(request);
    }

    size_t size() const { return requests_.size(); }
    bool Send(size_t index) const { return Send(requests_[index % size()]); }

private:
    void AddRequestsOf(int player) {
        static const std::string snapshot = Snapshot();
        const std::string name = "player" + std::to_string(player);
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
            const std::string query = EncodeBase64(EncryptRijndael256(server_.keyCode(), kIv, statement.ToSql()));
            requests_.push_back({{"ivkey", kIv}, {"query", query}, {"resultparam", members}});
        }
    }

    bool Send(const httplib::Params& request) const {
        const httplib::Result reply = httplib::Client("127.0.0.1", server_.port()).Post("/api", request);
        if (!reply) return false;
        // The clients share the processors with the server, so they decipher only the block that holds the status.
        constexpr size_t kLettersOfFirstBlock = 44;
        const std::string cipher = DecodeBase64(reply->body.substr(0, kLettersOfFirstBlock)).value_or("");
        const auto plain = DecryptRijndael256(server_.keyCode(), kIv, cipher.substr(0, kRijndaelSize));
        return plain && plain->starts_with(R"({"Status":"success")");
    }

    const TempFolder folder_;
    const Server server_{{.dataFolder = folder_.path(), .threads = kClients}};
    std::vector<httplib::Params> requests_;
};

std::unique_ptr<Service> gService;

void Serve(benchmark::State& state) {
    size_t next = gService->size() * state.thread_index() / state.threads();
    for (auto _ : state) {
        if (gService->Send(next++)) continue;
        state.SkipWithError("A statement failed");
        break;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Serve)
    ->Name("server")
    ->Setup([](const benchmark::State&) { gService = std::make_unique<Service>(); })
    ->Teardown([](const benchmark::State&) { gService.reset(); })
    ->Threads(kClients)
    ->Iterations(700)
    ->UseRealTime();

}  // namespace
}  // namespace gf::bench
