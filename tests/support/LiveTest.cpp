/*
 * Gives a test its services on one launch object, a clock set by hand, and sheets served from
 * memory through a replaced HTTP transport. The destructor removes the transport and the sheet
 * reader, so neither carries over.
 */
#include "support/LiveTest.h"

#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/CsvReaderHelper.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"
#include "online/InternetStatus.h"
#include "rules/GiftSys.h"
#include "rules/boost/StoreSys.h"
#include "support/LaunchObject.h"

namespace gf {

LiveTest::~LiveTest() {
    Http::SetTransport({});
    CsvReaderHelper::DeleteInstance();
}

void LiveTest::SetUp() {
    DatabaseTest::SetUp();
    launch = MakeLaunchObject();
    launch->Add<InternetStatus>();
    // Needs the InternetStatus added just above, since SetTime goes through its instance.
    SetTime(DateTime(2020, 5, 1, 12));
    launch->Add<PlayingDataSaveManager>();
    launch->Add<StoreSys>();
    launch->Add<GiftSys>();
    Owned().UpdateName("Pip");
}

void LiveTest::SetTime(DateTime now) {
    // The trusted clock counts from the last whole second of real time.
    InternetStatus::Instance()->Trust(now.AddSeconds(std::floor(Clock::RealTime()) - Clock::RealTime()));
}

void LiveTest::LoadSheets(std::map<std::string, std::string> tabs) {
    Http::SetTransport([&tabs](const std::shared_ptr<HttpRequest>& request) {
        // The tab name is the value of the second piece between ampersands: a query of a=1&b=Shop
        // gives Shop.
        const std::string tab = Split(Split(request->url, '&').at(1), '=').at(1);
        request->Answer(200, tabs.contains(tab) ? tabs[tab] : "\n");
    });
    RunToEnd(CsvReaderHelper::Instance()->InitData());
    // The transport refers to this call's own map, so it must go before the call returns.
    Http::SetTransport({});
}

}  // namespace gf
