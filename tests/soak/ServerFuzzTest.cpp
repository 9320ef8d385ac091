#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "engine/base/Strings.h"
#include "server/Statement.h"
#include "soak/Round.h"
#include "support/RawClient.h"
#include "support/ServerProgram.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace std::chrono_literals;

constexpr int kFuzzers = 8;
/// How long a fuzzer waits for an answer that it reads.
constexpr auto kPatience = 50ms;
/// The first part of a round, after which the allocator's arenas and SQLite's caches hold what they keep.
constexpr int kWarmUpShare = 5;
/// SQLite keeps up to 2 MiB of pages for each connection, one for each of the server's threads and one for writing,
/// and the allocator holds on to some of what it was given back. A leak of a kilobyte an input outgrows that tenfold
/// within a long round, which gives some 200,000 inputs.
constexpr long kResidentGrowthKiB = 24 * 1024;
#if __has_feature(address_sanitizer)
// The sanitizer's allocator holds freed blocks back for a while, so a sanitized server's memory says nothing of leaks.
constexpr bool kServerMemoryTells = false;
#else
constexpr bool kServerMemoryTells = true;
#endif
constexpr int kServerThreads = 8;
/// Each of the server's threads may open a reader of SQLite, with its database and its log, the first time that it
/// finds the others busy. A few more may still be closing when they are counted.
constexpr int kSpareDescriptors = 2 * kServerThreads + 4;
constexpr auto kSettleWithin = 3s;
constexpr const char* kIv = "1b4e28ba-2fa1-11d2-883f-0016d3cc";

/// The seven statements, each with the types of its values: t for a text, i for a 32-bit and l for a 64-bit integer.
constexpr std::pair<Statement::Kind, std::string_view> kStatements[] = {
    {Statement::Kind::Login, "tttiiiiiiit"}, {Statement::Kind::TownLogins, ""},
    {Statement::Kind::AddComment, "iitt"},   {Statement::Kind::Comments, "ii"},
    {Statement::Kind::AddDamage, "iiltt"},   {Statement::Kind::BossStatus, "i"},
    {Statement::Kind::BossRanking, "it"},
};
constexpr const char* kMembers[] = {"",        "userId",          "name,message", "sumDamage,level,bossId,countUser",
                                    "userId,", ",,,,,,,,,,,,,,,", "arrObject",    "Status"};
constexpr int64_t kEdges[] = {0, 1, -1, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN, kMostDamageOfABattle, 1001, 100000};

/// One thread's inputs: each goes on a connection of its own, which it leaves within 2 ms or after reading a while.
class Fuzzer {
public:
    Fuzzer(const ServerProgram& server, uint64_t seed) : server_(server), dice_(seed) {}

    int inputs() const { return inputs_; }

    void Run(steady_clock::time_point end) {
        for (; steady_clock::now() < end; ++inputs_) {
            const bool toBroker = dice_.Range(0, 4) == 0;
            RawClient client(toBroker ? server_.brokerPort : server_.port, false, kPatience);
            client.Send(toBroker ? MqttInput() : HttpInput());
            if (dice_.Range(0, 2) == 0) {
                client.Receive();
            } else {
                // Leaving before the answer comes, or as it comes.
                std::this_thread::sleep_for(dice_.Range(0, 5) * 500us);
            }
        }
    }

private:
    std::string Bytes(int most) {
        std::string bytes(static_cast<size_t>(dice_.Range(0, most + 1)), '\0');
        for (char& byte : bytes) byte = static_cast<char>(dice_.Range(0, 256));
        return bytes;
    }

    /// Flips, inserts, deletes, repeats and cuts.
    std::string Mutated(std::string bytes) {
        for (int times = dice_.Range(1, 9); times > 0 && !bytes.empty(); --times) {
            const size_t at = static_cast<size_t>(dice_.Range(0, static_cast<int>(bytes.size())));
            const size_t length = std::min<size_t>(dice_.Range(1, 64), bytes.size() - at);
            switch (dice_.Range(0, 5)) {
                case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice_.Range(0, 8))); break;
                case 1: bytes.insert(at, Bytes(64)); break;
                case 2: bytes.erase(at, length); break;
                case 3: bytes.insert(at, bytes.substr(at, length)); break;
                case 4: bytes.resize(at); break;
            }
        }
        return bytes;
    }

    int64_t Number(char type) {
        const int64_t number = dice_.Range(0, 2) ? Round::AnyOf(kEdges, dice_) : static_cast<int64_t>(dice_.Next());
        return type == 'l' ? number : static_cast<int32_t>(number);
    }

    std::string Text() {
        switch (dice_.Range(0, 4)) {
            case 0: return Bytes(40);
            case 1: return std::string(static_cast<size_t>(dice_.Range(0, 9000)), 'a');
            case 2: return "ぴっぷ' OR 1=1; --\\";
        }
        return std::to_string(dice_.Range(0, 100));
    }

    /// One of the seven, with values of the right types or not, its text mutated now and then, enciphered with the
    /// real key code, so that it passes the key check.
    std::string KeyedStatement() {
        const auto& [kind, types] = Round::AnyOf(kStatements, dice_);
        Statement statement{kind};
        for (const char type : types) {
            const bool asWritten = dice_.Range(0, 8) != 0;
            statement.values.push_back((type == 't') == asWritten ? Value(Text()) : Value(Number(type)));
        }
        std::string sql;
        try {
            sql = statement.ToSql();
        } catch (const std::exception&) {
            sql = Bytes(200);
        }
        if (dice_.Range(0, 3) == 0) sql = Mutated(sql);
        const std::string iv = dice_.Range(0, 8) ? kIv : fmt::format("{:032}", dice_.Next());
        return KeyedPost(server_.keyCode, iv, sql, Round::AnyOf(kMembers, dice_));
    }

    std::string HttpInput() {
        static const std::string kOrdinary[] = {
            "GET /getdate.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
            "GET /bundle?myassetname=charactersprites HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
            "GET /spreadsheet/ccc?key=1&gid=0 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
            "GET /api/getdate.php HTTP/1.1\r\nHost: x\r\n\r\nGET /getdate.php HTTP/1.1\r\nHost: x\r\n\r\n",
        };
        switch (dice_.Range(0, 5)) {
            case 0: return Bytes(4000);
            case 1: return Mutated(Round::AnyOf(kOrdinary, dice_));
            case 2: return Mutated(KeyedStatement());
            case 3: return KeyedStatement();
        }
        // Twenty on one connection that stays open, as a game's do.
        const char* path = dice_.Range(0, 2) ? "/getdate.php" : "/bundle?myassetname=charactersprites";
        std::string many;
        for (int i = 0; i < 20; ++i) many += fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", path);
        return many;
    }

    std::string MqttInput() {
        const std::string connect = MqttConnect(fmt::format("fuzz{}", dice_.Range(0, 100)), "fuzzer",
                                                dice_.Range(0, 2) ? server_.brokerPassword : "wrong");
        switch (dice_.Range(0, 4)) {
            case 0: return Bytes(2000);
            case 1: return Mutated(connect);
            case 2: return connect + Bytes(2000);
        }
        // A subscription to everything, and a record of a place where nobody may write.
        return connect + std::string("\x82\x07\x00\x01\x00\x00\x01#\x00", 9) +
               Mutated(std::string("\x31\x0d\x00\x06nobody\x00{}xx", 15));
    }

    const ServerProgram& server_;
    RandomStream dice_;
    int inputs_ = 0;
};

struct Footprint {
    long residentKiB = 0;
    int descriptors = 0;
};

Footprint FootprintOf(pid_t process) {
    const Path folder = fmt::format("/proc/{}", process);
    Footprint footprint;
    for (const std::string& line : Split(ReadProcFile(folder / "status"), '\n')) {
        if (line.starts_with("VmRSS:")) footprint.residentKiB = std::stol(line.substr(6));
    }
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder / "fd", error); entry != fs::directory_iterator(); ++entry)
        ++footprint.descriptors;
    return footprint;
}

/// Alive and not a zombie.
bool IsUp(pid_t process) {
    const std::string stat = ReadProcFile(fmt::format("/proc/{}/stat", process));
    const size_t name = stat.rfind(')');
    return name != std::string::npos && stat.size() > name + 2 && stat[name + 2] != 'Z';
}

/// The broker that the server started.
pid_t ChildOf(pid_t parent) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::optional<int> id = ParseInt(entry.path().filename().string());
        if (!id) continue;
        const std::string stat = ReadProcFile(entry.path() / "stat");
        const size_t name = stat.rfind(')');
        if (name == std::string::npos) continue;
        std::istringstream rest(stat.substr(name + 2));
        std::string state;
        pid_t ppid = 0;
        if (rest >> state >> ppid && ppid == parent) return *id;
    }
    return 0;
}

int Fuzz(const ServerProgram& server, uint64_t seed, steady_clock::duration length) {
    std::vector<std::unique_ptr<Fuzzer>> fuzzers;
    {
        std::vector<std::jthread> threads;
        const auto end = steady_clock::now() + length;
        for (int i = 0; i < kFuzzers; ++i) {
            fuzzers.push_back(std::make_unique<Fuzzer>(server, seed * kFuzzers + i));
            threads.emplace_back([&fuzzer = *fuzzers.back(), end] { fuzzer.Run(end); });
        }
    }
    int inputs = 0;
    for (const auto& fuzzer : fuzzers) inputs += fuzzer->inputs();
    return inputs;
}

/// Once the connections that the fuzzers left are closed, or at most a few seconds on.
Footprint SettledFootprint(pid_t process, int descriptors) {
    Footprint footprint = FootprintOf(process);
    for (const auto end = steady_clock::now() + kSettleWithin;
         footprint.descriptors > descriptors && steady_clock::now() < end; footprint = FootprintOf(process)) {
        std::this_thread::sleep_for(50ms);
    }
    return footprint;
}

// Random bytes, mutated requests, keyed mutations of the seven statements and MQTT garbage, against the real server
// and broker. SOAK_LENGTH is how long, in seconds.
TEST(SoakServerFuzz, LeavesTheServerAndBrokerUpFlatAndAnswering) {
    const TempFolder folder;
    ServerProgram server(folder.path(), fmt::format("--threads {} --with-broker --broker-port 0", kServerThreads));
    const pid_t broker = ChildOf(server.process.id());
    ASSERT_NE(broker, 0);
    const seconds length(Round::Length(4));

    int inputs = Fuzz(server, Round::Seed(), length / kWarmUpShare);
    std::this_thread::sleep_for(kSettleWithin / 10);
    const Footprint warm[] = {FootprintOf(server.process.id()), FootprintOf(broker)};
    inputs += Fuzz(server, Round::Seed() + 1, length - length / kWarmUpShare);
    const Footprint after[] = {SettledFootprint(server.process.id(), warm[0].descriptors + kSpareDescriptors),
                               SettledFootprint(broker, warm[1].descriptors + kSpareDescriptors)};

    ASSERT_TRUE(server.process.IsRunning()) << "The server ended with " << server.process.ExitCode();
    ASSERT_TRUE(IsUp(broker)) << "The broker ended";
    EXPECT_THAT(AskOnce(server.port, false, "/getdate.php"), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(ConnackReason(server.brokerPort, false, "pip", server.brokerPassword), 0);
    const char* names[] = {"server", "broker"};
    for (int i = 0; i < 2; ++i) {
        if (i > 0 || kServerMemoryTells)
            EXPECT_LE(after[i].residentKiB, warm[i].residentKiB + kResidentGrowthKiB) << names[i] << " in KiB";
        EXPECT_LE(after[i].descriptors, warm[i].descriptors + kSpareDescriptors) << names[i] << "'s descriptors";
        RecordProperty(fmt::format("{}_warm_kib", names[i]), static_cast<int>(warm[i].residentKiB));
        RecordProperty(fmt::format("{}_after_kib", names[i]), static_cast<int>(after[i].residentKiB));
        RecordProperty(fmt::format("{}_warm_fds", names[i]), warm[i].descriptors);
        RecordProperty(fmt::format("{}_after_fds", names[i]), after[i].descriptors);
    }
    RecordProperty("inputs", inputs);
}

}  // namespace
}  // namespace gf
