#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "broker/RecordBounds.h"
#include "server/Broker.h"
#include "support/RawMqttClient.h"
#include "support/ServerProgram.h"
#include "support/TempFolder.h"
#include "support/TestBroker.h"

namespace gf {
namespace {

using namespace std::chrono_literals;

/// Broker lifetimes short enough to wait for. The broker counts whole seconds, so a record of 1 second could go as soon
/// as the next second began, before a newcomer under load had read it.
constexpr const char* kShortLifetimes = "chatdata=2 partydata=3 otherdata=3 *=3";

class BrokerBoundsTest : public testing::Test {
protected:
    BrokerOptions Options() const {
        BrokerOptions options = TestBrokerOptions(folder_.path());
        options.recordLifetimes = kShortLifetimes;
        return options;
    }

    TempFolder folder_;
    Broker broker_{Options()};
};

std::vector<std::string> TopicsOf(const std::map<std::string, RawMqttClient::Received>& records) {
    std::vector<std::string> topics;
    for (const auto& [topic, record] : records) topics.push_back(topic);
    return topics;
}

TEST_F(BrokerBoundsTest, ARecordGoesAtItsRootsLifetimeUnlessItsWriterRenewsIt) {
    RawMqttClient writer(broker_, "ann");
    const char* topics[] = {"chatdata/ann", "partydata/p/ann", "otherdata/ann/_basicData", "users/ann"};
    for (const char* topic : topics) EXPECT_TRUE(writer.Keep(topic, "1")) << topic;
    RawMqttClient newcomer(broker_, "bob");
    EXPECT_THAT(TopicsOf(newcomer.ReadAll("#")), testing::UnorderedElementsAreArray(topics));

    // Written again more than a second later, it outlives the others by a second at least.
    std::this_thread::sleep_for(1200ms);
    EXPECT_TRUE(writer.Keep("otherdata/ann/_basicData", "again"));
    const auto awaitOnly = [&](const std::vector<std::string>& wanted) {
        std::vector<std::string> kept;
        for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
            kept = TopicsOf(newcomer.ReadAll("#"));
            if (kept.size() <= wanted.size()) break;
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(kept, wanted);
    };
    awaitOnly({"otherdata/ann/_basicData"});
    awaitOnly({});
}

TEST_F(BrokerBoundsTest, OneAddressAndOneClientLeaveBehindABoundedNumberOfRecords) {
    for (int user = 0; user < kUsersPerAddress + 6; ++user) {
        const std::string key = fmt::format("flood{}", user);
        RawMqttClient flood(broker_, key, "127.0.0.2");
        EXPECT_EQ(flood.Keep("otherdata/" + key + "/_basicData", std::string(3500, 'x')), user < kUsersPerAddress)
            << user;
    }
    RawMqttClient one(broker_, "one", "127.0.0.3");
    for (int record = 0; record < kRecordsPerUser + 4; ++record)
        EXPECT_EQ(one.Keep(fmt::format("users/{}", record), "1"), record < kRecordsPerUser) << record;
    // Its own records it may always write again, and a player from elsewhere is kept.
    EXPECT_TRUE(one.Keep("users/0", "again"));
    RawMqttClient player(broker_, "pip", "127.0.0.4");
    EXPECT_TRUE(player.Keep("otherdata/pip/_basicData", "live"));

    RawMqttClient newcomer(broker_, "bob", "127.0.0.5");
    const auto avatars = newcomer.ReadAll("otherdata/+/_basicData");
    EXPECT_EQ(avatars.size(), kUsersPerAddress + 1u);
    EXPECT_EQ(avatars.at("otherdata/pip/_basicData").payload, "live");
    EXPECT_EQ(newcomer.ReadAll("users/+").at("users/0").payload, "again");
}

TEST(BrokerRestarts, NeitherLetARecordOutliveItsLifetimeNorTheBrokerHoldMore) {
    const TempFolder folder, shortLived;
    BrokerOptions options = TestBrokerOptions(folder.path());
    std::optional<Broker> broker(options);
    const auto restart = [&] {
        broker.reset();
        broker.emplace(options);
    };
    EXPECT_EQ(FillBroker(broker->port(), "first", kMostRecords), kMostRecords);
    for (const char* name : {"second", "third"}) {
        restart();
        EXPECT_EQ(FillBroker(broker->port(), name, kMostRecords), 0) << name;
    }
    RawMqttClient newcomer(*broker, "bob", "127.0.0.5");
    EXPECT_EQ(newcomer.ReadAll("#").size(), size_t(kMostRecords));

    // A record that its writer gave no lifetime lasts through a restart, and goes at its root's all the same, a crash
    // after it included.
    options = TestBrokerOptions(shortLived.path());
    options.recordLifetimes = kShortLifetimes;
    restart();
    RawMqttClient(*broker, "ann").Keep("users/ann", "1");
    restart();
    EXPECT_THAT(TopicsOf(RawMqttClient(*broker, "bob").ReadAll("#")), testing::ElementsAre("users/ann"));
    // Mosquitto saves only so often: killed, it comes back with what it saved, the lapsed record too.
    std::this_thread::sleep_for(3s);
    kill(broker->processId(), SIGKILL);
    restart();
    EXPECT_THAT(TopicsOf(RawMqttClient(*broker, "bob").ReadAll("#")), testing::IsEmpty());
}

/// The processes that this one started, as /proc lists them under each of its threads.
std::vector<pid_t> ChildrenOf(pid_t process) {
    std::vector<pid_t> children;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        std::ifstream listed(thread.path() / "children");
        for (pid_t child = 0; listed >> child;) children.push_back(child);
    }
    return children;
}

TEST(BrokerRestarts, KeepEachRecordNoLongerThanItsWriterAsked) {
    constexpr uint32_t kShort = 2, kLonger = 60, kRootsOwn = 600;
    for (const int stop : {SIGTERM, SIGKILL}) {
        const TempFolder data;
        std::optional<ServerProgram> server(std::in_place, data.path(), "--with-broker --broker-port 0");
        {
            RawMqttClient writer(server->brokerPort, "ann", "127.0.0.2", server->brokerPassword);
            EXPECT_TRUE(writer.Keep("chatdata/ann", "soon gone", kShort));
            EXPECT_TRUE(writer.Keep("partyrequest/ann", "for a minute", kLonger));
            EXPECT_TRUE(writer.Keep("worlddata/ann", "for its root's lifetime"));
        }
        std::this_thread::sleep_for(std::chrono::seconds(kShort) + 500ms);
        const auto living =
            RawMqttClient(server->brokerPort, "bob", "127.0.0.3", server->brokerPassword).ReadAll("+/ann");
        EXPECT_THAT(TopicsOf(living), testing::ElementsAre("partyrequest/ann", "worlddata/ann")) << stop;
        // What tells the broker of the lifetime reaches nobody else.
        for (const auto& [topic, record] : living) EXPECT_EQ(record.userProperties, 0) << topic << stop;

        // Killed, Mosquitto has saved nothing since it started, and the server may not stop it either.
        if (stop == SIGKILL) {
            for (const pid_t child : ChildrenOf(server->process.id())) kill(child, SIGKILL);
        }
        server->process.Signal(stop);
        server->process.ExitCode();
        server.emplace(data.path(), "--with-broker --broker-port 0");

        const auto records =
            RawMqttClient(server->brokerPort, "cid", "127.0.0.4", server->brokerPassword).ReadAll("+/ann");
        const auto lifetimeOf = [&](const char* topic) {
            return records.contains(topic) ? records.at(topic).lifetime : 0;
        };
        EXPECT_THAT(TopicsOf(records), testing::ElementsAre("partyrequest/ann", "worlddata/ann"))
            << stop << ", the first back for " << lifetimeOf("chatdata/ann") << " s";
        EXPECT_THAT(lifetimeOf("partyrequest/ann"), testing::AllOf(testing::Gt(0u), testing::Le(kLonger - kShort)))
            << stop;
        EXPECT_GT(lifetimeOf("worlddata/ann"), kRootsOwn - 30) << stop;
        for (const auto& [topic, record] : records) EXPECT_EQ(record.userProperties, 0) << topic << stop;
    }
}

}  // namespace
}  // namespace gf
