/*
 * Checks how sheets become rows, where a start gets them from, and what the rows then decide by
 * themselves. Tests of loading set a transport for the requests, run a loader to its end and look
 * at the rows it gave. Tests of single rows build them directly, set the clock where it matters
 * and ask whether they are valid or what they show. The reader is one shared instance that keeps
 * what it loaded, so a test that needs another start deletes it first.
 */
#include "core/ExClass.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MBonusExtras.h"
#include "data/sheets/MDailyBosses.h"
#include "data/sheets/MNews.h"
#include "data/sheets/MPickupGachas.h"
#include "data/sheets/MServerSelects.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"
#include "support/LiveTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class Sheets : public LiveTest {
protected:
    // Asked for on each use, since DeleteInstance ends the instance that a kept reference would
    // point to.
    static CsvReaderHelper& Reader() { return *CsvReaderHelper::Instance(); }

    /// The first headline after a start at which every request ends that way.
    static std::string NewsAfterStart(const std::function<void(HttpRequest&)>& end) {
        // This drops what is in memory, while copies on disk stay for the next start to find.
        CsvReaderHelper::DeleteInstance();
        Http::SetTransport([end](const auto& request) { end(*request); });
        RunToEnd(Reader().InitData());
        return Reader().newsList().at(0)->title;
    }

    template <class T>
    static std::vector<int> Ids(const Rows<T>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(Sheets, CellsAreReadByNameAndABadRowCostsOnlyItself) {
    Rows<MNews> rows;
    // A cell is a name and a value with one semicolon between them. In the second line a comma
    // cuts the title short, and the pieces with no semicolon or with two are passed over silently.
    // An empty id, a column name in the wrong case and a fraction as id are reported, and later
    // rows are still read.
    ParseSheet("\"title;Hello\\nWorld\",id;1\r\nid;2,title;cut, here,detail;a;b,\nid;\n\nTitle;x\nid;1.5\nid;7\n",
               SheetSink::Into(rows));
    ASSERT_THAT(Ids(rows), ElementsAre(1, 2, 0, 7));
    EXPECT_EQ(rows[0]->title, "Hello\nWorld");
    EXPECT_EQ(rows[1]->title + rows[1]->detail, "cut");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("spreadsheet ErrorMNews id; \n"), HasSubstr("Title"), HasSubstr("1.5")));
}

TEST_F(Sheets, ATableWithAHeaderComesFromTheWebService) {
    LoadSheets({});
    Http::SetTransport([](const auto& request) {
        EXPECT_THAT(request->url, testing::EndsWith("/api/getonlinedatav2.php"));
        // Under a header a semicolon is plain text, and a line with fewer cells than the header is
        // still a row. The lines with no id and with too many cells are both left out, though only
        // one error results.
        request->Answer(200, "id,title\n4,a;b\n,skipped\n5,too,long\n6");
    });
    Rows<MNews> rows;
    RunToEnd(Reader().ReadNormalCsvData<MNews>([&](Rows<MNews> read) { rows = read; }));
    ASSERT_THAT(Ids(rows), ElementsAre(4, 6));
    EXPECT_EQ(rows[0]->title, "a;b");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Sheets, ComeFromTheServerElseTheCacheElseTheShippedCopy) {
    const auto offline = [](HttpRequest& request) { request.Fail("offline"); };
    const auto serving = [](const std::string& news) {
        return [news](HttpRequest& request) { request.Answer(Contains(request.url, "gid=MNews") ? 200 : 404, news); };
    };
    const std::string shipped = NewsAfterStart(offline);
    EXPECT_EQ(Reader().server()->version, Device::AppVersion());
    EXPECT_EQ(NewsAfterStart(serving("active;1,title;fresh")), "fresh");
    EXPECT_EQ(NewsAfterStart(offline), "fresh");
    // An empty answer is still an answer: it leads to the shipped copy and not to the headline
    // cached before.
    EXPECT_EQ(NewsAfterStart(serving("")), shipped);

    std::filesystem::remove_all(dataFolder / "csvdata");
    // A file in the folder's place keeps the cache from being written, and the answer must be used
    // all the same.
    WriteFileSafely(dataFolder / "csvdata", "in the cache's way");
    EXPECT_EQ(NewsAfterStart(serving("active;1,title;uncached")), "uncached");
    EXPECT_THAT(TakeErrors(), SizeIs(7));
}

TEST_F(Sheets, AFolderWhereACopyBelongsIsSetAsideOnceAndTheCopyKeptAgain) {
    const Path copy = dataFolder / "csvdata/MNews.qjv";
    std::filesystem::create_directories(copy / "in the way");
    EXPECT_EQ(NewsAfterStart([](HttpRequest& request) {
                  request.Answer(Contains(request.url, "gid=MNews") ? 200 : 404, "active;1,title;fresh");
              }),
              "fresh");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(copy.string() + " was no file")));
    EXPECT_TRUE(std::filesystem::is_regular_file(copy));
    EXPECT_EQ(NewsAfterStart([](HttpRequest& request) { request.Fail("offline"); }), "fresh");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Sheets, ASilentServerHoldsStartUpForALimitedTimeAndMayStillAnswer) {
    std::shared_ptr<HttpRequest> news;
    Http::SetTransport([&](const auto& request) {
        // The request is kept but not answered, so the start ends by its limit of about 20
        // seconds, and the late answer can still fill the list.
        if (Contains(request->url, "gid=MNews")) news = request;
    });
    const float start = Clock::Now();
    RunToEnd(Reader().InitData());
    EXPECT_NEAR(Clock::Now() - start, 20, 0.2);
    news->Answer(200, "active;1,id;9");
    RunFrames();
    EXPECT_THAT(Ids(Reader().newsList()), ElementsAre(9));
}

TEST_F(Sheets, TheServerRowIsChosenByVersion) {
    // Ends open so that a case can add 1 or 0. An inactive row of our version gives way to the
    // sheet's default row, and with neither the name is default, which that sheet does not
    // contain.
    const std::string ours = Format("version;{0},keyName;ours,active;", Device::AppVersion());
    const std::pair<std::string, std::string> cases[] = {
        {"active;1,version;0.1,keyName;old\n" + ours + "1\nversion;default,keyName;any", "ours"},
        {ours + "0\nversion;default,keyName;any", "any"},
        {"active;1,version;0.1,keyName;old", "default"},
    };
    for (const auto& [sheet, chosen] : cases) {
        CsvReaderHelper::DeleteInstance();
        Http::SetTransport([&](const auto& request) {
            request->Answer(Contains(request->url, "gid=MServerSelects") ? 200 : 404, sheet);
        });
        RunToEnd(Reader().InitData());
        EXPECT_EQ(Reader().server()->keyName, chosen);
    }
}

TEST_F(Sheets, AtMostThreeGachasAndFiveBossesAreOffered) {
    // Id 2 is not marked active and takes no place. Gachas are sorted before the cut, giving 1, 3
    // and 5, while bosses are cut in sheet order, which drops 8.
    std::string gachas = "id;2\n", bosses;
    for (const int id : {9, 3, 7, 1, 5, 8}) {
        gachas += Format("active;1,id;{0}\n", id);
        bosses += Format("active;1,id;{0},dayCode;ALL,dailyBoss;1,bossFrom;0,bossTo;24,bossCode;01\n", id);
    }
    LoadSheets({{"MPickupGachas", gachas}, {"MDailyBosses", bosses}});
    EXPECT_THAT(Ids(Reader().gachaList()), ElementsAre(1, 3, 5));
    EXPECT_THAT(Ids(Reader().dailyBossList()), ElementsAre(9, 3, 7, 1, 5));
}

TEST_F(Sheets, BonusEventsKeepToTheirDaysAndWindows) {
    const char *from = "2020-05-01 00:00:00", *to = "2020-05-03 00:00:00";
    // 1 May 2020 is a Friday. With daily 1 the bounds are hours, otherwise dates, and the end is
    // excluded: 18 to 24 holds at 18:00, but 6 to 18 does not. Day codes are case-sensitive, so
    // fri fails on a Friday, and an unreadable date makes the row invalid.
    const struct {
        const char *days, *from, *to;
        int daily;
        DateTime now;
        bool valid;
    } cases[] = {
        {"ALL", "18", "24", 1, {2020, 5, 1, 18}, true},   {"ALL", "18", "24", 1, {2020, 5, 1, 17, 59}, false},
        {"ALL", "6", "18", 1, {2020, 5, 1, 18}, false},   {"SAT|SUN", "0", "24", 1, {2020, 5, 1}, false},
        {"SAT|SUN", "0", "24", 1, {2020, 5, 3}, true},    {"fri", "0", "24", 1, {2020, 5, 1}, false},
        {"ALL", from, to, 0, {2020, 5, 2, 23, 59}, true}, {"ALL", from, to, 0, {2020, 5, 3}, false},
        {"ALL", "soon", to, 0, {2020, 5, 2}, false},
    };
    for (const auto& c : cases) {
        SetTime(c.now);
        const MBonusExtras row{
            .dayCode = c.days, .bonusFrom = c.from, .bonusTo = c.to, .dailyBonus = c.daily, .active = 1};
        EXPECT_EQ(row.IsPassValidate(), c.valid) << c.days << " " << c.from << " at " << c.now.ToString();
    }
    SetTime({2020, 5, 1, 22, 30});
    // One less than the 90 minutes that remain until midnight.
    EXPECT_EQ((MBonusExtras{.bonusTo = "24", .dailyBonus = 1}.EndInMin()), 89);
}

TEST_F(Sheets, ABonusLabelShowsWhatThePlayerGains) {
    // The damage column is the whole factor, and 150 deals half as much again.
    const struct {
        int exp, drop, dmg;
        const char* label;
    } cases[] = {
        {50, 0, 0, "EXP+50%  "},   {0, 0, 150, "DMG+50%  "},
        {0, 0, 200, "DMG+100%  "}, {10, 25, 150, "EXP+10%  /DROP+25%  /DMG+50%  "},
        {0, 0, 100, ""},           {0, 0, 50, "DMG-50%  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((MBonusExtras{.expExtra = c.exp, .dropExtra = c.drop, .dmgExtra = c.dmg}.BonusText()), c.label);
    }
}

TEST_F(Sheets, NewsEndsAsItsLastDayBeginsAndAGachaAsItEnds) {
    // As the 15th begins both hold, and in its last second the gacha alone. Without years, 28-12
    // to 3-1 holds on 30 December, but on 2 January the start is taken in the new year and lies
    // ahead. Empty bounds set no limit, and a 31st in April makes the row invalid.
    const struct {
        const char *from, *to;
        DateTime now;
        bool news, gacha;
    } cases[] = {
        {"", "", {2020, 5, 1}, true, true},
        {"1", "15", {2020, 5, 15}, true, true},
        {"1", "15", {2020, 5, 15, 23, 59, 59}, false, true},
        {"1", "15", {2020, 5, 16}, false, false},
        {"28-12", "3-1", {2020, 12, 30}, true, true},
        {"28-12", "3-1", {2021, 1, 2}, false, false},
        {"28-12-2020", "3-1-2021", {2021, 1, 2}, true, true},
        {"1", "31", {2020, 4, 10}, false, false},
    };
    for (const auto& c : cases) {
        SetTime(c.now);
        SCOPED_TRACE(Format("{0} to {1} at {2}", c.from, c.to, c.now));
        EXPECT_EQ((MNews{.newsFrom = c.from, .newsTo = c.to, .active = 1}.IsPassValidate()), c.news);
        EXPECT_EQ((MPickupGachas{.active = 1, .gachaFrom = c.from, .gachaTo = c.to}.IsPassValidate()), c.gacha);
    }
}

TEST_F(Sheets, ADailyBossHasAnIdOfTheDayAndHpBeyond32Bits) {
    MDailyBosses boss{.baseHp = 1000,
                      .statusMultiplier = 1.5f,
                      .bossCode = "01",
                      .dayCode = "FRI",
                      .bossFrom = "0",
                      .bossTo = "24",
                      .active = 1,
                      .dailyBoss = 1};
    EXPECT_TRUE(boss.IsPassValidate());
    // The check above sets this from the date, 20200501, followed by the code 01.
    EXPECT_EQ(boss.bossId, 2020050101);
    // For 3, 40'001'000 does not depend on the multiplier, which adds 45'000. For 300 the sum
    // passes 2'147'483'647, the largest signed 32-bit number.
    EXPECT_EQ(boss.GetHP(3), 40'046'000);
    EXPECT_EQ(boss.GetHP(300), 3'014'501'000);
    // A sheet's multiplier can carry the product past 64 bits: the sum stops there instead of wrapping.
    boss.statusMultiplier = 1e30f;
    EXPECT_EQ(boss.GetHP(3), INT64_MAX);
    boss.statusMultiplier = -1e30f;
    // The product stops at the lowest value first, and the part without the multiplier is added
    // afterwards.
    EXPECT_EQ(boss.GetHP(3), INT64_MIN + 40'001'000);
    // A third digit would make the id 20200501001, which does not fit in 32 bits.
    boss.bossCode = "001";
    EXPECT_FALSE(boss.IsPassValidate());
}

TEST_F(Sheets, ABossShowsItsTimeLeftInTheLargestUnit) {
    // Counted from noon on 1 May and rounded down: 2 days and 5 hours show as 2 days, and 3 hours
    // 59 minutes as 3 hours.
    const struct {
        const char *end, *count;
        MTEXT_NUM unit;
    } cases[] = {
        {"2020-05-03 17:00", "2", MTEXT_NUM::UI_COMMON_Days},
        {"2020-05-01 15:59", "3", MTEXT_NUM::UI_COMMON_Hours},
        {"2020-05-01 12:59", "59", MTEXT_NUM::UI_COMMON_Mins},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(MDailyBosses{.bossTo = c.end}.GetTimeLeftText(), HasSubstr(c.count + ExClass::Text(c.unit)));
    }
}

}  // namespace
}  // namespace gf
