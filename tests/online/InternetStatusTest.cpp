/*
 * Checks how the game obtains the time from a server and what it uses when it cannot. The fixture
 * keeps each request unanswered in a list, so a test decides when and how the server replies.
 * Being ready and using internet time are separate: after a bad answer or without a network the
 * clock is ready but goes by the device.
 */
#include "online/InternetStatus.h"

#include "data/sheets/CsvReaderHelper.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "support/LaunchObject.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

const DateTime kDeviceTime(2001, 1, 1);
const DateTime kServerTime(2030, 5, 1, 12);

class TrustedClock : public WorldTest {
protected:
    TrustedClock() {
        SetDataFolder(dataFolder.path());
        DateTime::SetClock([] { return kDeviceTime; });
        Device::SetNetworkReachable(true);
        Http::SetBaseAddress("http://127.0.0.1:1");
        // Failing these requests makes the sheets load from the package. The recording transport
        // is installed only afterwards, so the list holds the clock's requests alone.
        Http::SetTransport([](const auto& request) { request->Fail("The shipped sheets will do"); });
        const Ref<Object> launch = MakeLaunchObject();
        RunToEnd(CsvReaderHelper::Instance()->InitData());
        Http::SetTransport([this](const auto& request) { requests.push_back(request); });
        clock = launch->Add<InternetStatus>();
    }

    double SecondsAfter(DateTime time) const { return (clock->internetTime() - time).TotalSeconds(); }

    const TempFolder dataFolder;
    std::vector<std::shared_ptr<HttpRequest>> requests;
    Ref<InternetStatus> clock;
};

TEST_F(TrustedClock, SkipsASilentAddressAndThenRunsOnFromTheAnswer) {
    // An address gets about 8 s to answer: nothing has changed at 7.9 s, and by 8.2 s the second
    // one has been asked.
    RunSeconds(7.9f);
    EXPECT_FALSE(clock->IsUseInternetTime());
    EXPECT_FALSE(clock->IsReady());
    RunSeconds(0.3f);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1]->url.ends_with("/getdate.php"));

    requests[1]->Answer(200, "2030-05-01 12:00:00\n");
    RunSeconds(50);
    EXPECT_TRUE(clock->IsReady());
    EXPECT_TRUE(clock->IsUseInternetTime());
    // Initialising again must neither ask the server anew nor lose the 50 s that have run since
    // the answer.
    clock->ReInit();
    RunFrames(3);
    EXPECT_NEAR(SecondsAfter(kServerTime), 50, 1);
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(TrustedClock, AfterABadAnswerItStaysReadyAndRetriesOneCheckAtATime) {
    RunFrames(3);
    ASSERT_EQ(requests.size(), 1u);
    requests[0]->Answer(500, "Oops");
    RunFrames(3);
    EXPECT_EQ(requests.size(), 1u);

    // The retry is not sent at once, but within these ten frames there is exactly one.
    for (int frame = 0; frame < 10; ++frame, RunFrames()) {
        EXPECT_FALSE(clock->IsUseInternetTime());
        EXPECT_TRUE(clock->IsReady());
    }
    ASSERT_EQ(requests.size(), 2u);
    requests[1]->Answer(200, "2030-05-01 12:00:00");
    RunFrames();
    EXPECT_TRUE(clock->IsUseInternetTime());
}

TEST_F(TrustedClock, OfflineItFollowsTheDeviceAndAsksNobody) {
    Device::SetNetworkReachable(false);
    RunFrames(3);
    EXPECT_TRUE(clock->IsReady());
    EXPECT_FALSE(clock->IsUseInternetTime());
    RunSeconds(10);
    EXPECT_NEAR(SecondsAfter(kDeviceTime), 10, 1);
    EXPECT_TRUE(requests.empty());
}

}  // namespace
}  // namespace gf
