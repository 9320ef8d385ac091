#include <fmt/format.h>

#include "data/master/MEquipment.h"
#include "online/TwoGamesTest.h"
#include "presentation/actor/SpriteManager.h"
#include "support/BrokerCluster.h"

namespace gf {
namespace {

/// The web server and two ejabberd nodes share one MariaDB. The guest plays through the first node, and the host, who
/// comes later, through the second.
class BrokerClusterTest : public TwoGamesTest {
protected:
    void SetUp() override {
        if (BrokerCluster::Installation().empty()) GTEST_SKIP() << BrokerCluster::kNotInstalled;
    }

    /// How many of the records that a newcomer reads the database holds, of whoever is online.
    static int PresenceStored(PrivateMariaDb& database) {
        return static_cast<int>(database
                                    .Run("SELECT topic FROM mqtt_pub WHERE topic LIKE 'worlddata/%' OR topic LIKE "
                                         "'otherdata/%/_actionData' OR topic LIKE 'otherdata/%/_basicData'")
                                    .size());
    }
};

TEST_F(BrokerClusterTest, PlayersOnTwoNodesMeetChatAndFormAParty) {
    // As on a second machine, the server finds the password that the brokers were given.
    const Path password = folder_ / "server" / "brokerpassword";
    WriteFileSafely(password, SecureRandomText(32) + "\n", FileAccess::OwnerOnly);
    BrokerCluster cluster(password);
    PrivateMariaDb& database = cluster.database();
    setenv("GLIMMERFOLD_DATABASE", database.Address().c_str(), 1);
    const JoinLine line = StartServer("--port 0 --broker " + cluster.Address(0));
    options.broker = cluster.Address(1);

    PrepareBothPlayers();
    StartGuest(line.options);
    Do(guest, "tap start_btn", "expect scene == GameScene");
    Until("the guest's records", [&] { return PresenceStored(database) == 3; });
    Do(host, "tap start_btn", "expect scene == GameScene");

    // The host finds the guest, who stands still, by what the other node stored.
    Until("the guest's avatar", [] { return static_cast<bool>(Object::FindComponent<OtherPlayer>()); });
    const std::string guestKey = Object::FindComponent<OtherPlayer>()->userKey;
    EXPECT_EQ(AvatarOf(guestKey)->spriteManager->sprHeadEquip->sprite, MEquipment::Get(kHat)->GetSprite());
    Await(host, "see Mint");
    Await(guest, "see Cocoa");

    Chat(host, "world", "Hello from the second node");
    Await(guest, "see \"Cocoa:Hello from the second node\"");
    Chat(guest, "map", "一つ目から");
    Await(host, "see Mint:一つ目から");
    Shots("cluster_chat");

    FormAParty(guestKey);
    Shots("cluster_party");

    const auto members = std::make_shared<int>(0);
    Until("two members", [&] {
        Online().GetPartyMemberCount(Party(), [members](int count) { *members = count; });
        return *members == 2;
    });
}

}  // namespace
}  // namespace gf
