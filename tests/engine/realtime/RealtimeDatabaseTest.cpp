#include "engine/realtime/RealtimeDatabase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <ranges>
#include <set>
#include <thread>

#include "broker/RecordBounds.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/object/Clock.h"
#include "server/Broker.h"
#include "support/BrokerCluster.h"
#include "support/OldBroker.h"
#include "support/PrivateNetwork.h"
#include "support/Process.h"
#include "support/RawClient.h"
#include "support/RawMqttClient.h"
#include "support/RefusingBroker.h"
#include "support/TempFolder.h"
#include "support/TestBroker.h"

namespace gf {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Lines = std::vector<std::string>;

std::string Stamped(int64_t stamp) { return fmt::format(R"({{"at":{}}})", stamp); }

/// The game's clock stands still, so no read times out however slow the machine is.
void PollUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 1min) {
    for (const auto end = std::chrono::steady_clock::now() + limit; !condition(); std::this_thread::sleep_for(1ms)) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("What was waited for never happened");
        RealtimeDatabase::PollAll();
    }
}

/// Each record as its key, and with its contents after the key too.
Lines Read(RealtimeDatabase& database, const RealtimeQuery& query, bool contents) {
    std::optional<Lines> read;
    database.Read(query, [&](const auto& records) {
        read.emplace();
        for (const RealtimeRecord& record : records.value())
            read->push_back(contents ? record.key + record.json : record.key);
    });
    EXPECT_FALSE(read) << "answered inside the call";
    PollUntil([&] { return read.has_value(); });
    return *read;
}

Lines KeysOf(RealtimeDatabase& database, const RealtimeQuery& query) { return Read(database, query, false); }
Lines RecordsOf(RealtimeDatabase& database, const RealtimeQuery& query) { return Read(database, query, true); }

/// Ends once the broker has all of the writer's writes, and the reader has been told of them.
void Settle(RealtimeDatabase& writer, RealtimeDatabase& reader) {
    for (RealtimeDatabase* database : {&writer, &reader}) KeysOf(*database, {"users/nobody"});
}

const std::string kKeyedRoots[] = {"chatdata", "worlddata", "partyrequest", "partydata/p"};

/// Ann writes each kind of record under her key and under Bob's. Ends once the broker has dealt with them all.
void WriteUnderAnnsKeyAndBobs(RealtimeDatabase& ann) {
    for (const std::string& root : kKeyedRoots) {
        for (const char* user : {"/bob", "/ann"}) ann.Set(root + user, "1");
    }
    for (const char* path : {"bob/_actionData", "ann/_actionData", "ann/other"})
        ann.Set(std::string("otherdata/") + path, "1");
    KeysOf(ann, {"users/nobody"});
}

void ExpectAnnsKeysAlone(RealtimeDatabase& reader) {
    for (const std::string& root : kKeyedRoots) EXPECT_THAT(KeysOf(reader, {root}), ElementsAre("ann")) << root;
    EXPECT_THAT(KeysOf(reader, {"otherdata/ann"}), ElementsAre("_actionData"));
    EXPECT_THAT(KeysOf(reader, {"otherdata/bob"}), IsEmpty());
}

class BrokerTest : public testing::Test {
protected:
    void StartBroker() {
        options.port = broker.emplace(options).port();
        address = broker->Address();
    }
    std::shared_ptr<RealtimeDatabase> Open(const std::string& user,
                                           const std::string& password = kTestBrokerPassword) const {
        return RealtimeDatabase::Open({address, user, password, options.certificate});
    }
    RealtimeDatabase::Handler Note() {
        return [this](const RealtimeRecord& record) { heard.push_back(record.key + record.json); };
    }

    TempFolder folder;
    BrokerOptions options = TestBrokerOptions(folder.path());
    std::optional<Broker> broker;
    std::string address;
    Lines heard;
};

class RealtimeDatabaseTest : public BrokerTest, public testing::WithParamInterface<std::string> {
    void SetUp() override {
        if (GetParam() == "Mqtt") StartBroker();
    }
};

INSTANTIATE_TEST_SUITE_P(, RealtimeDatabaseTest, testing::Values("Memory", "Mqtt"),
                         [](const auto& test) { return test.param; });

TEST_P(RealtimeDatabaseTest, AListenerGetsEveryRecordPastItsStartOnce) {
    const auto ann = Open("ann"), bob = Open("bob");
    for (const auto& [key, stamp] : {std::pair{"a", 30}, {"b", 9}, {"c", 10}, {"d", 999}})
        bob->Set(std::string("users/") + key, Stamped(stamp));
    Settle(*bob, *ann);

    const RealtimeListener listener = ann->Listen({"users", "at", 10}, Note());
    EXPECT_THAT(heard, IsEmpty());
    Settle(*bob, *ann);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("c" + Stamped(10), "a" + Stamped(30), "d" + Stamped(999)));

    // A lagging clock is heard. Repeats, removals, the unstamped and what lies deeper are not.
    for (const std::string& json : {Stamped(11), Stamped(12), Stamped(11), Stamped(9)}) bob->Set("users/b", json);
    for (const char* junk : {"}{", "12", R"({"at":"50"})"}) bob->Set("users/e", junk);
    bob->Set("users/a/deeper", Stamped(40));
    bob->Remove("users/d");
    Settle(*bob, *ann);
    ann->Set("users/own", Stamped(13));
    Settle(*ann, *ann);
    EXPECT_THAT(heard, ElementsAre("b" + Stamped(11), "b" + Stamped(12), "own" + Stamped(13)));
}

TEST_P(RealtimeDatabaseTest, OneRecordIsWatchedUntilItsListenerIsDropped) {
    const auto ann = Open("ann");
    ann->Set("users/door", "1");
    RealtimeListener listener = ann->ListenTo("users/door", [&](const RealtimeRecord& record) {
        heard.push_back(record.json);
        if (record.json == "3") listener.reset();
    });
    Settle(*ann, *ann);
    ann->Set("users/window", "7");
    for (const char* json : {"2", "2", "1", "3", "4"}) ann->Set("users/door", json);
    Settle(*ann, *ann);
    EXPECT_THAT(heard, ElementsAre("1", "2", "1", "3"));
}

TEST_P(RealtimeDatabaseTest, AReadSeesTheWritesBeforeIt) {
    const auto ann = Open("ann");
    EXPECT_THAT(KeysOf(*ann, {"users"}), IsEmpty());
    const RealtimeListener listener = ann->Listen({"users"}, Note());
    for (const auto& [key, stamp] : {std::pair{"c", 1}, {"a", 3}, {"gone", 4}, {"b", 2}})
        ann->Set(std::string("users/") + key, Stamped(stamp));
    ann->Remove("users/gone");
    EXPECT_THAT(KeysOf(*ann, {"users"}), ElementsAre("a", "b", "c"));
    EXPECT_THAT(KeysOf(*Open("bob"), {"users", "at", 2}), ElementsAre("b", "a"));
    for (const char* path : {"", "users/#", "users/+", "users//a", "$SYS"})
        EXPECT_THROW(ann->Set(path, "1"), std::invalid_argument) << path;
}

TEST_P(RealtimeDatabaseTest, ARecordWithALifetimeExpires) {
    const auto ann = Open("ann");
    ann->Set("users/brief", "1", 1);
    ann->Set("users/lasting", "1");
    Settle(*ann, *ann);
    PollUntil([&] {
        Clock::BeginFrame(0.1);
        std::this_thread::sleep_for(100ms);
        return KeysOf(*Open("bob"), {"users"}) == Lines{"lasting"};
    });
}

TEST_F(BrokerTest, TakesOnlySmallWritesUnderTheWritersOwnKey) {
    StartBroker();
    const auto ann = Open("ann");
    ann->Set("users/huge", std::string(5000, '1'));
    WriteUnderAnnsKeyAndBobs(*ann);
    ExpectAnnsKeysAlone(*ann);
    EXPECT_THAT(KeysOf(*ann, {"users"}), IsEmpty());
}

TEST_F(BrokerTest, ANewcomerReadsThousandsOfRecordsWhole) {
    StartBroker();
    // As many players as the broker lets one address hold, from each of four addresses, with all the records each.
    int records = 0;
    for (int user = 0; user < 4 * kUsersPerAddress; ++user) {
        RawMqttClient player(*broker, fmt::format("u{}", user), fmt::format("127.0.0.{}", 2 + user % 4));
        for (int record = 0; record < kRecordsPerUser; ++record)
            EXPECT_TRUE(player.Keep(fmt::format("users/{}", records++), "1"));
    }
    EXPECT_EQ(KeysOf(*Open("bob"), {"users"}).size(), size_t(records));
}

TEST_F(BrokerTest, ALastingRecordOutlivesTheBrokersLifetimeOnlyWhileItsWriterLives) {
    options.recordLifetimes = "users=2";
    StartBroker();
    const auto ann = Open("ann");
    ann->Set("users/lasting", "1");
    {
        const auto departed = Open("cat");
        departed->Set("users/departed", "1");
        Settle(*departed, *ann);
    }
    EXPECT_THAT(KeysOf(*Open("bob"), {"users"}), ElementsAre("departed", "lasting"));
    for (int round = 0; round < 8; ++round) {
        Clock::BeginFrame(RealtimeDatabase::kLastingSeconds / 4.0);
        RealtimeDatabase::PollAll();
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_THAT(KeysOf(*Open("bob"), {"users"}), ElementsAre("lasting"));
}

TEST_F(BrokerTest, ARestartLosesNoRecordAndRepeatsNone) {
    StartBroker();
    const auto ann = Open("ann"), bob = Open("bob");
    {
        const auto departed = Open("cat");
        departed->Set("partydata/p/cat", Stamped(1));
        Settle(*departed, *ann);
    }
    const RealtimeListener listener = ann->Listen({"partydata/p", "at"}, Note());
    Lines expected{"cat" + Stamped(1)};
    int stamp = 1;
    const auto share = [&] {
        bob->Set("partydata/p/bob", Stamped(++stamp));
        expected.push_back("bob" + Stamped(stamp));
    };
    share();
    Settle(*bob, *ann);

    broker.reset();
    share();
    share();
    StartBroker();
    Settle(*bob, *ann);
    EXPECT_EQ(heard, expected);

    // A crash goes back to the last save, which knows neither of these.
    share();
    ann->Set("partydata/p/ann", Stamped(++stamp));
    PollUntil([&] { return heard.size() == expected.size() + 1; });
    expected = heard;
    kill(broker->processId(), SIGKILL);
    broker.reset();
    StartBroker();
    for (int round = 0; round < 2; ++round) Settle(*bob, *ann);
    EXPECT_THAT(KeysOf(*Open("dan"), {"partydata/p"}), ElementsAre("ann", "bob", "cat"));
    EXPECT_EQ(heard, expected);
}

TEST_F(BrokerTest, WithoutABrokerReadsFailAndWritesWait) {
    StartBroker();
    broker.reset();
    const auto ann = Open("ann");
    ann->Set("users/early", "1", 600);
    int failures = 0;
    ann->Read({"users"}, [&](const auto& records) { failures += !records; });
    for (const int expected : {0, 1, 1}) {
        Clock::BeginFrame(6);
        RealtimeDatabase::PollAll();
        EXPECT_EQ(failures, expected);
    }
    StartBroker();
    EXPECT_THAT(KeysOf(*ann, {"users"}), ElementsAre("early"));
}

TEST_F(BrokerTest, SpeaksTlsWithATrustedCertificate) {
    options.certificate = folder / "chain.pem";
    options.privateKey = folder / "key.pem";
    Process signing(
        fmt::format("exec openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
                    "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}'",
                    options.certificate.string(), options.privateKey.string()));
    ASSERT_EQ(signing.ExitCode(), 0) << signing.Output();
    StartBroker();
    ASSERT_THAT(address, testing::StartsWith("mqtts://"));
    const auto ann = Open("ann");
    ann->Set("users/secret", "1");
    EXPECT_THAT(KeysOf(*ann, {"users"}), ElementsAre("secret"));
}

/// What a client is told of refusals, and what the log says of them.
class Refusals {
public:
    explicit Refusals(RealtimeDatabase& client)
        : sinkBefore_(SetLogSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); })) {
        client.OnRefused([this](BrokerRefusal refusal) { told.push_back(refusal); });
    }
    Refusals(const Refusals&) = delete;
    ~Refusals() { SetLogSink(sinkBefore_); }

    /// Past the first refusal, and long enough for the client to have been refused thrice more.
    void AwaitSeveral() {
        PollUntil([this] { return !told.empty(); });
        const auto end = std::chrono::steady_clock::now() + 2s;
        for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1ms)) RealtimeDatabase::PollAll();
    }

    std::vector<BrokerRefusal> told;
    Lines logged;

private:
    LogSink sinkBefore_;
};

TEST_F(BrokerTest, TurnsAwayWhoeverLacksThePasswordAndTheClientSaysSoOnce) {
    StartBroker();
    const auto ann = Open("ann");
    for (const std::string& password : {std::string(), std::string("wrong"), kTestBrokerPassword + std::string("x")}) {
        const auto eve = Open("eve", password);
        Refusals refusals(*eve);
        eve->Set("chatdata/eve", "1");
        refusals.AwaitSeveral();
        EXPECT_THAT(refusals.told, ElementsAre(BrokerRefusal::Password)) << password;
        EXPECT_THAT(refusals.logged, ElementsAre(HasSubstr("its password is wrong or missing"))) << password;
    }
    EXPECT_THAT(KeysOf(*ann, {"chatdata"}), IsEmpty());

    // A refused client keeps asking, and is let in once the broker takes its password. Then the others are refused.
    const auto eve = Open("eve", "wrong");
    Refusals refusals(*eve);
    eve->Set("chatdata/eve", "1");
    refusals.AwaitSeveral();
    Refusals annRefusals(*ann);
    broker.reset();
    WriteFileSafely(options.passwordFile, "wrong\n");
    StartBroker();
    EXPECT_THAT(KeysOf(*eve, {"chatdata"}), ElementsAre("eve"));
    annRefusals.AwaitSeveral();
    EXPECT_THAT(annRefusals.told, ElementsAre(BrokerRefusal::Password));
}

/// Waits until every line that the handler notes has come.
void AwaitHeard(const Lines& heard, const Lines& wanted) {
    PollUntil(
        [&] { return std::ranges::all_of(wanted, [&](const auto& line) { return std::ranges::count(heard, line); }); },
        30s);
}

TEST_F(BrokerTest, APlayersChatAndMovesGetThroughABrokerThatOthersFilledWhileTheirsLapsed) {
    options.recordLifetimes = "chatdata=1 worlddata=1 *=3600";
    StartBroker();
    auto pip = Open("pip");
    const auto bob = Open("bob");
    const RealtimeListener chat = bob->Listen({"chatdata"}, Note()), moves = bob->Listen({"worlddata"}, Note());
    pip->Set("chatdata/pip", "hello", 1);
    pip->Set("worlddata/pip", "at home", 1);
    AwaitHeard(heard, {"piphello", "pipat home"});
    EXPECT_EQ(FillBroker(broker->port(), "flood", kMostRecords), kMostRecords - 2);

    // Pip's records lapse, and their room is not for anyone else.
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(RawMqttClient(*broker, "thief", "127.0.0.9").KeepAll({{"users/t1", "1"}, {"users/t2", "1"}}), 0);
    pip->Set("chatdata/pip", "still here", 1);
    pip->Set("worlddata/pip", "in town", 1);
    AwaitHeard(heard, {"pipstill here", "pipin town"});

    // Once Pip has gone, the room goes with the records.
    pip.reset();
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(RawMqttClient(*broker, "thief", "127.0.0.9").KeepAll({{"users/t1", "1"}, {"users/t2", "1"}}), 2);
}

TEST_F(BrokerTest, ARecordThatTheFullBrokerRefusesIsSentAgainOnceItHasRoom) {
    StartBroker();
    EXPECT_EQ(FillBroker(broker->port(), "flood", kMostRecords), kMostRecords);
    const auto pip = Open("pip"), bob = Open("bob");
    Refusals refusals(*pip);
    const RealtimeListener chat = bob->Listen({"chatdata"}, Note());
    pip->Set("chatdata/pip", "let me in", 600);
    PollUntil([&] { return !refusals.logged.empty(); });
    EXPECT_THAT(refusals.logged, ElementsAre(HasSubstr("would not take chatdata/pip")));

    // A newer line replaces the one that waits.
    pip->Set("chatdata/pip", "let me in now", 600);
    std::map<std::string, std::string> gone;
    for (int record = 0; record < kRecordsPerUser; ++record) gone[fmt::format("users/flood0/{}", record)] = "";
    RawMqttClient(*broker, "flood0", "127.0.1.0").KeepAll(gone);
    AwaitHeard(heard, {"piplet me in now"});
    std::this_thread::sleep_for(6s);  // Past the time that the first line would have been sent again.
    Settle(*pip, *bob);
    EXPECT_THAT(heard, ElementsAre("piplet me in now"));
    EXPECT_EQ(RawMqttClient(*broker, "cat").ReadAll("chatdata/+").at("chatdata/pip").payload, "let me in now");
}

TEST(OldBrokerTest, RefusingMqtt5IsReportedOnceAndTheClientAsksAgain) {
    for (const std::string& answer : {kOlderRefusal, kMqtt5Refusal}) {
        const OldBroker broker(answer);
        const auto ann = RealtimeDatabase::Open({broker.Address(), "ann", kTestBrokerPassword});
        Refusals refusals(*ann);
        refusals.AwaitSeveral();
        EXPECT_THAT(refusals.told, ElementsAre(BrokerRefusal::ProtocolVersion));
        EXPECT_THAT(refusals.logged, ElementsAre(HasSubstr("it does not speak MQTT 5")));
        EXPECT_GE(broker.connections(), 3);
    }
}

/// The same rules on two ejabberd nodes in a cluster. A client may connect to either.
TEST(RefusingBrokerTest, ARefusedSubscriptionFailsItsReadsAndIsAskedForAgainUntilTheBrokerTakesIt) {
    RefusingBroker broker({{"chatdata/+", 2}});
    const auto ann = RealtimeDatabase::Open({broker.Address(), "ann", kTestBrokerPassword});
    Refusals refusals(*ann);
    Lines heard;
    const RealtimeListener chat =
        ann->Listen({"chatdata"}, [&](const RealtimeRecord& record) { heard.push_back(record.key + record.json); });
    ann->Set("chatdata/ann", "hello");
    std::optional<bool> answered;
    ann->Read({"chatdata"}, [&](const auto& records) { answered = records.has_value(); });
    PollUntil([&] { return answered.has_value(); }, 10s);
    EXPECT_FALSE(*answered) << "a read of a refused subscription was answered as if it had been made";

    // Refused again a little later; the log says so only once.
    Clock::BeginFrame(6);
    PollUntil([&] { return broker.subscriptions("chatdata/+") == 2; }, 10s);
    KeysOf(*ann, {"users/nobody"});
    EXPECT_THAT(heard, IsEmpty());

    Clock::BeginFrame(6);
    PollUntil([&] { return !heard.empty(); }, 10s);
    EXPECT_THAT(heard, ElementsAre("annhello"));
    EXPECT_THAT(KeysOf(*ann, {"chatdata"}), ElementsAre("ann"));
    EXPECT_THAT(refusals.logged, ElementsAre(HasSubstr("would not send this game chatdata/+")));
    EXPECT_EQ(broker.subscriptions("chatdata/+"), 3);
}

class ClusterBrokerTest : public testing::Test {
protected:
    void SetUp() override {
        if (BrokerCluster::Installation().empty()) GTEST_SKIP() << BrokerCluster::kNotInstalled;
        StartCluster();
    }
    void StartCluster(const PrivateNetwork* network = nullptr, const std::string& settings = "") {
        WriteFileSafely(folder.path() / "password", std::string(kTestBrokerPassword) + "\n", FileAccess::OwnerOnly);
        cluster.emplace(folder.path() / "password", network, settings);
    }
    std::shared_ptr<RealtimeDatabase> Open(int node, const std::string& user,
                                           const std::string& password = kTestBrokerPassword) const {
        return RealtimeDatabase::Open({cluster->Address(node), user, password, {}});
    }
    RealtimeDatabase::Handler Into(Lines& heard) {
        return [&heard](const RealtimeRecord& record) { heard.push_back(record.key + record.json); };
    }
    int Port(int node) const {
        const std::string address = cluster->Address(node);
        return std::stoi(address.substr(address.rfind(':') + 1));
    }
    std::string Host(int node) const {
        const std::string address = cluster->Address(node);
        const size_t start = address.find("//") + 2;
        return address.substr(start, address.rfind(':') - start);
    }

    TempFolder folder;
    std::optional<PrivateNetwork> network;
    std::optional<BrokerCluster> cluster;
};

TEST_F(ClusterBrokerTest, TakesWritesOnlyUnderTheWritersOwnKeyWithThePasswordAndShowsThemOnEveryNode) {
    const auto ann = Open(0, "ann");
    WriteUnderAnnsKeyAndBobs(*ann);
    ExpectAnnsKeysAlone(*Open(1, "bob"));

    for (const std::string password : {"", "wrong"}) {
        const auto eve = Open(1, "eve", password);
        Refusals refusals(*eve);
        eve->Set("chatdata/eve", "1");
        refusals.AwaitSeveral();
        EXPECT_THAT(refusals.told, ElementsAre(BrokerRefusal::Password)) << password;
    }
    EXPECT_THAT(KeysOf(*Open(0, "bob"), {"chatdata"}), ElementsAre("ann"));
}

TEST_F(ClusterBrokerTest, ANewcomerOnAnotherNodeReadsThousandsOfRecordsWhole) {
    // As many players as the bounds let one address hold, from each of four addresses, with all the records each,
    // half of them through each node.
    int records = 0;
    for (int user = 0; user < 4 * kUsersPerAddress; ++user) {
        RawMqttClient player(Port(user % 2), fmt::format("u{}", user), fmt::format("127.0.0.{}", 2 + user % 4));
        for (int record = 0; record < kRecordsPerUser; ++record) player.Keep(fmt::format("users/{}", records++), "1");
    }
    EXPECT_EQ(KeysOf(*Open(1, "bob"), {"users"}).size(), size_t(records));
}

TEST_F(ClusterBrokerTest, PlayersOfANodeLoseNothingTheyKeepWritingWhenTheOtherIsKilled) {
    const auto ann = Open(0, "ann"), bob = Open(0, "bob"), carol = Open(1, "carol");
    carol->Set("users/carol", Stamped(1));
    Settle(*carol, *ann);
    Lines heard, expected;
    const RealtimeListener listener = bob->ListenTo("users/ann", Into(heard));

    constexpr int kWrites = 40;
    for (int i = 1; i <= kWrites; ++i) {
        if (i == kWrites / 2) cluster->Kill(1);
        ann->Set("users/ann", Stamped(i));
        expected.push_back("ann" + Stamped(i));
        std::this_thread::sleep_for(50ms);
        RealtimeDatabase::PollAll();
    }
    Settle(*ann, *bob);
    EXPECT_EQ(heard, expected);
    // What the killed node took in before is in the database, and the survivor still sends it.
    EXPECT_THAT(KeysOf(*Open(0, "dave"), {"users"}), ElementsAre("ann", "carol"));
}

// A node that restarts to rejoin the cluster has all of its players back at once. However busy it is then, each of
// them waits in its queue, rather than for the retries of a connection that found the queue full, a second and more.
TEST_F(ClusterBrokerTest, PlayersWhoArriveAtOnceAllWaitInTheNodesQueue) {
    constexpr int kPlayers = 300;
    cluster->Freeze(0);
    std::vector<std::unique_ptr<RawClient>> players;
    while (players.size() < kPlayers) {
        players.push_back(std::make_unique<RawClient>(Port(0), false, 200ms));
        if (!players.back()->connected()) break;
    }
    cluster->Thaw(0);
    EXPECT_TRUE(players.back()->connected()) << "Only " << players.size() - 1 << " found room in the queue";
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// While MariaDB restarts, a write waits for it, and a newcomer who asks for that record meanwhile is told that the
// database has none. Once the write is stored and acknowledged, every node must send the record all the same.
TEST_F(ClusterBrokerTest, NewcomersOnEveryNodeAreSentEveryAcknowledgedRecordOnceTheDatabaseIsBack) {
    // Someone arrives at the first node every half second, from before MariaDB stops for 20 seconds until after it is
    // back: every fourth keeps a record of their own, with a lifetime as the game gives one, and the others read them
    // all. The newest record sorts first, so that each newcomer waits for another.
    std::atomic<bool> arriving = true;
    std::mutex mutex;
    std::set<std::string> acknowledged;
    auto arrivals = std::async(std::launch::async, [&] {
        std::vector<std::future<void>> players;
        for (int i = 0; arriving; ++i, std::this_thread::sleep_for(500ms)) {
            players.push_back(std::async(std::launch::async, [&, i] {
                RawMqttClient player(Port(0), fmt::format("player{}", i));
                player.BePatient(2min);
                if (i % 4 != 0) {
                    player.ReadAll("users/+");
                    return;
                }
                const std::string topic = fmt::format("users/player{}", 999 - i);
                if (!player.Keep(topic, "1", 600)) return;
                const std::scoped_lock lock(mutex);
                acknowledged.insert(topic);
            }));
        }
    });
    std::this_thread::sleep_for(4s);
    cluster->database().Stop();
    std::this_thread::sleep_for(20s);
    cluster->database().Start();
    std::this_thread::sleep_for(8s);
    arriving = false;
    arrivals.get();

    EXPECT_GE(acknowledged.size(), 12u);
    for (int node = 0; node < BrokerCluster::kNodes; ++node) {
        const auto sent = RawMqttClient(Port(node), "newcomer").ReadAll("users/+");
        std::set<std::string> unsent;
        std::ranges::copy_if(acknowledged, std::inserter(unsent, unsent.end()),
                             [&](const std::string& topic) { return !sent.contains(topic); });
        EXPECT_THAT(unsent, IsEmpty()) << "never sent by node " << node + 1 << " of the " << acknowledged.size();
    }
}

/// Nodes that give up a query to the database after 3 seconds rather than 60, and try to reach it again every second
/// rather than every 30, so that waiting for it takes seconds.
class ClusterDatabaseTest : public ClusterBrokerTest {
protected:
    void SetUp() override {
        if (BrokerCluster::Installation().empty()) GTEST_SKIP() << BrokerCluster::kNotInstalled;
        StartCluster(nullptr, "sql_query_timeout: 3\nsql_start_interval: 1\n");
    }
};

TEST_F(ClusterDatabaseTest, ANodeThatStartsWhileTheDatabaseIsAwayWaitsForItAndThenTakesPlayers) {
    EXPECT_TRUE(RawMqttClient(Port(0), "ann").Keep("users/ann", "1"));
    cluster->database().Stop();
    cluster->Restart(1);
    // Long past the time-out of the query with which the node starts.
    std::this_thread::sleep_for(10s);
    cluster->database().Start();
    cluster->AwaitStarted(1);
    EXPECT_THAT(cluster->Members(1), SizeIs(2));
    EXPECT_TRUE(RawMqttClient(Port(1), "bob").ReadAll("users/+").contains("users/ann"));
    EXPECT_THAT(cluster->Log(1), HasSubstr("This node waits for its database before it takes players"));
}

/// Each node on a host of its own, and the database and the players on a third, as on three machines.
class ClusterSplitTest : public ClusterBrokerTest {
protected:
    void SetUp() override {
        if (BrokerCluster::Installation().empty()) GTEST_SKIP() << BrokerCluster::kNotInstalled;
        try {
            network.emplace(BrokerCluster::kNodes);
        } catch (const std::exception& error) {
            GTEST_SKIP() << "No network namespaces can be made here (" << error.what() << "), so no split is tried";
        }
        StartCluster(&*network);
    }
    void TearDown() override {
        if (!HasFailure() || !cluster) return;
        for (int node = 0; node < BrokerCluster::kNodes; ++node) std::cerr << cluster->Log(node) << "\n";
    }
    /// Whether each node names that many members.
    bool Sizes(size_t members) const {
        for (int node = 0; node < BrokerCluster::kNodes; ++node) {
            if (cluster->Members(node).size() != members) return false;
        }
        return true;
    }
    /// Waits, for that long at most, until a player who then connects to the node reads those records under the path.
    void AwaitNewcomerReads(int node, const std::string& path, const Lines& records, std::chrono::seconds limit) const {
        Lines read;
        for (const auto end = std::chrono::steady_clock::now() + limit;
             (read = RecordsOf(*Open(node, "newcomer"), {path})) != records && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(500ms);
        EXPECT_EQ(read, records) << "read by a newcomer on node " << node;
    }
};

TEST_F(ClusterSplitTest, OnceASplitHealsTheNodesAreOneAgainAndNewcomersReadWhatBothTookIn) {
    using std::chrono::steady_clock;
    // Ann and Carol play through the first node, Bob and Dave through the second.
    const auto ann = Open(0, "ann"), bob = Open(1, "bob");
    Lines heard[4];
    const RealtimeListener annEars = ann->Listen({"chatdata", "at", 0}, Into(heard[0])),
                           bobEars = bob->Listen({"chatdata", "at", 0}, Into(heard[1]));
    ann->Set("chatdata/ann", Stamped(1));
    PollUntil([&] { return !heard[1].empty(); });
    // The second node has served Ann's line to a newcomer too.
    AwaitNewcomerReads(1, "chatdata", {"ann" + Stamped(1)}, 0s);

    // Erin and Fay write on either side just as the network splits.
    RawMqttClient erin(Host(0), Port(0), "erin", network->Address(0)),
        fay(Host(1), Port(1), "fay", network->Address(0));

    network->Cut(1, 2);
    const auto cut = steady_clock::now();
    // They wait until their node gives the other up, and stay connected.
    auto erinKept = std::async(std::launch::async, [&] { return erin.Keep("users/erin", "1"); }),
         fayKept = std::async(std::launch::async, [&] { return fay.Keep("users/fay", "1"); });
    // So do players who arrive on either side.
    const auto carol = Open(0, "carol"), dave = Open(1, "dave");
    const RealtimeListener carolEars = carol->Listen({"chatdata", "at", 0}, Into(heard[2])),
                           daveEars = dave->Listen({"chatdata", "at", 0}, Into(heard[3]));
    PollUntil([&] { return !heard[2].empty() && !heard[3].empty(); }, 2min);
    EXPECT_TRUE(erinKept.get());
    EXPECT_TRUE(fayKept.get());
    EXPECT_LT(SecondsSince(cut), 13);

    for (const auto& [player, key] : {std::pair{ann, "ann"}, {bob, "bob"}}) {
        player->Set(std::string("worlddata/") + key, "1");
        player->Set(std::string("chatdata/") + key, Stamped(2));
        Settle(*player, *player);
    }
    const auto written = steady_clock::now();
    // Both sides write to the one database, and each soon sends a newcomer what the other wrote there: the records
    // first written during the split, and Ann's newest line rather than the copy that the second node kept from before.
    for (int node = 0; node < BrokerCluster::kNodes; ++node) {
        AwaitNewcomerReads(node, "worlddata", {"ann1", "bob1"}, 30s);
        AwaitNewcomerReads(node, "chatdata", {"ann" + Stamped(2), "bob" + Stamped(2)}, 30s);
    }
    EXPECT_LT(SecondsSince(written), 15);
    PollUntil([&] { return Sizes(1); }, 30s);

    network->Mend(1, 2);
    const auto healed = steady_clock::now();
    PollUntil([&] { return Sizes(2); }, 2min);
    ann->Set("chatdata/ann", Stamped(3));
    bob->Set("chatdata/bob", Stamped(3));
    // Chat crosses again, to those who arrived during the split too.
    const std::string lines[] = {"bob" + Stamped(3), "ann" + Stamped(3)};
    PollUntil(
        [&] {
            return std::ranges::all_of(std::views::iota(0, 4),
                                       [&](int i) { return std::ranges::count(heard[i], lines[i % 2]) > 0; });
        },
        2min);
    EXPECT_LT(SecondsSince(healed), 60);
    for (int node = 0; node < BrokerCluster::kNodes; ++node) {
        AwaitNewcomerReads(node, "worlddata", {"ann1", "bob1"}, 0s);
        AwaitNewcomerReads(node, "chatdata", {lines[1], lines[0]}, 0s);
    }
}

TEST_F(ClusterBrokerTest, EveryRecordEndsWithinItsRootsLifetime) {
    const struct {
        std::string topic;
        uint32_t asked, kept;
    } cases[] = {
        {"chatdata/ann", 0, 600},     {"worlddata/ann", 4000, 600},
        {"partyrequest/ann", 30, 30}, {"otherdata/ann/_basicData", 0, 3600},
        {"users/ann", 0, 3600},
    };
    RawMqttClient writer(Port(0), "ann");
    for (const auto& c : cases) EXPECT_TRUE(writer.Keep(c.topic, "1", c.asked)) << c.topic;
    RawMqttClient newcomer(Port(1), "bob");
    for (const auto& c : cases) {
        const auto records = newcomer.ReadAll(c.topic);
        ASSERT_TRUE(records.contains(c.topic)) << c.topic;
        EXPECT_LE(records.at(c.topic).lifetime, c.kept) << c.topic;
        EXPECT_GE(records.at(c.topic).lifetime, c.kept - 10) << c.topic;
    }
}

// The same bounds as on a single broker, counted across both nodes. ejabberd acknowledges a record before it can be
// refused, so only what a newcomer reads tells.
TEST_F(ClusterBrokerTest, OneAddressAndOneClientLeaveBehindABoundedNumberOfRecords) {
    for (int user = 0; user < kUsersPerAddress + 6; ++user) {
        const std::string key = fmt::format("flood{}", user);
        RawMqttClient(Port(user % 2), key, "127.0.0.2")
            .Keep("otherdata/" + key + "/_basicData", std::string(3500, 'x'));
    }
    RawMqttClient one(Port(0), "one", "127.0.0.3");
    // The last that it keeps lasts a few seconds, counted in whole seconds, so that the four after it find no room.
    const std::string shortLived = fmt::format("users/{}", kRecordsPerUser - 1);
    for (int record = 0; record < kRecordsPerUser + 4; ++record)
        one.Keep(fmt::format("users/{}", record), "1", record == kRecordsPerUser - 1 ? 3 : 0);
    // Its own records it may always write again, from another node too, and a player from elsewhere is kept.
    RawMqttClient(Port(1), "one", "127.0.0.3").Keep("users/0", "again");
    // A record that it takes away, and one that has lived its lifetime, each leave room for another.
    one.Keep("users/1", "");
    one.Keep("users/20", "1");
    PollUntil([&] { return !RawMqttClient(Port(1), "bob", "127.0.0.5").ReadAll("users/+").contains(shortLived); });
    one.Keep("users/21", "1");
    one.Keep("users/22", "1");
    // Its own session deals with its writes in order, the refusal of the last included, before it reads.
    one.ReadAll("users/+");
    RawMqttClient player(Port(0), "pip", "127.0.0.4");
    player.Keep("otherdata/pip/_basicData", "live");

    RawMqttClient newcomer(Port(1), "bob", "127.0.0.5");
    const auto avatars = newcomer.ReadAll("otherdata/+/_basicData");
    EXPECT_EQ(avatars.size(), kUsersPerAddress + 1u);
    EXPECT_EQ(avatars.at("otherdata/pip/_basicData").payload, "live");
    const auto users = newcomer.ReadAll("users/+");
    // The first and the lasting ones but the one taken away, and the two that found room.
    std::set<std::string> kept = {"users/0", "users/20", "users/21"};
    for (int record = 2; record < kRecordsPerUser - 1; ++record) kept.insert(fmt::format("users/{}", record));
    std::set<std::string> topics;
    for (const auto& [topic, record] : users) topics.insert(topic);
    EXPECT_EQ(topics, kept);
    EXPECT_EQ(users.at("users/0").payload, "again");

    // Each node tells of the flood, once in the minute. Its log has each line twice: from the file, and as printed.
    const auto told = [&](int node) {
        std::set<std::string> times;
        for (const std::string& line : Split(cluster->Log(node), '\n')) {
            if (Contains(line, "past their bounds")) times.insert(line.substr(0, line.find(" [")));
        }
        return times.size();
    };
    for (int node = 0; node < BrokerCluster::kNodes; ++node) {
        PollUntil([&] { return told(node) > 0; }, 10s);
        EXPECT_EQ(told(node), 1u) << cluster->Log(node);
    }
}

TEST(BrokerAddress, NeedsASchemeAHostAndASanePort) {
    for (const char* good : {"mqtt://example.org", "mqtts://example.org:8471", "mqtt://[::1]", "mqtt://[::1]:1"})
        EXPECT_TRUE(IsBrokerAddress(good)) << good;
    for (const char* bad : {"example.org", "http://a", "mqtt://", "mqtt://a:0", "mqtt://a:65536", "mqtt://a/b"})
        EXPECT_FALSE(IsBrokerAddress(bad)) << bad;
}

}  // namespace
}  // namespace gf
