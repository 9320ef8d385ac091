#include <gmock/gmock.h>

#include "broker/RecordBounds.h"
#include "online/OnlineTest.h"
#include "support/RawMqttClient.h"
#include "support/TestBroker.h"

namespace gf {
namespace {

using RecordLifetimesTest = OnlineTest;

/// What may pass between a write and its reading, in whole seconds as the broker counts them.
constexpr uint32_t kSlackSeconds = 5;

// The game gives each record its lifetime, news its own and the rest the engine's lasting one, and the broker cuts
// each at its root's lifetime. A record that asked for longer would lapse early without a word; one that asked for less
// would leave its root's lifetime a figure that nothing meets.
TEST_F(RecordLifetimesTest, EachRecordAsksTheBrokerForTheLifetimeOfItsRoot) {
    const TempFolder brokerFolder;
    const Broker broker(TestBrokerOptions(brokerFolder.path()));
    options.broker = broker.Address();
    EnterYard();
    Online().CreateParty();
    Peer ann("ann", "Ann");
    ann.Say("hello");
    Settle(*ann.connection);
    Wait(1);
    Settle(*Online().fbDb());

    RecordBounds bounds;
    ASSERT_TRUE(bounds.SetLifetimes(RecordBounds::kLifetimes));  // As the broker's plugin starts.
    RawMqttClient reader(broker, "reader");
    const std::string filters[] = {"chatdata/+", "worlddata/+", "partyrequest/+", "partydata/" + Party() + "/+",
                                   "otherdata/" + Me() + "/+"};
    for (const std::string& filter : filters) {
        const auto records = reader.ReadAll(filter);
        EXPECT_FALSE(records.empty()) << filter;
        for (const auto& [topic, record] : records) {
            const auto lifetime = static_cast<uint32_t>(bounds.LifetimeOf(topic));
            EXPECT_LE(record.lifetime, lifetime) << topic;
            EXPECT_GE(record.lifetime, lifetime - kSlackSeconds) << topic;
        }
    }
}

}  // namespace
}  // namespace gf
