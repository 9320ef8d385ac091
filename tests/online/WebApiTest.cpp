/*
 * Runs the client's web calls against the server's own service inside one process: a transport
 * hands each form to the service and the reply straight back. Some tests swap that transport for
 * one that fails, stays silent or gives a fixed reply, to see what the client makes of it. The
 * helpers run a client routine to its end and return what its callback was given. The client
 * caches boards and boss data, so many tests depend on when the clock moves on or ClearBossData is
 * called.
 */
#include "app/Services.h"
#include "core/ExClass.h"
#include "data/gift/DbHelperGift.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/base/Format.h"
#include "engine/net/Http.h"
#include "online/InternetStatus.h"
#include "online/web/PlayerOnlineData.h"
#include "online/web/WebApiManager.h"
#include "server/Statement.h"
#include "server/WebService.h"
#include "support/MenuTest.h"

namespace gf {
namespace {

using enum WebApiManager::ATTACK_BOSS_STATUS;
using testing::SizeIs;

// Client and service must hold the same key, or neither could read the other.
constexpr const char* kKeyCode = "abcdefghijklmnopqrstuvwxyz012345";
constexpr int kBossId = 2020050101;
// The total damage at which level 1 falls; the blows in the tests are measured against it.
constexpr int64_t kFirstLevelHp = 20'000'000;

/// The client against the real web service, without a socket between them.
class WebApi : public LiveTest {
protected:
    // Sheets and key are in place before the manager is added and gets its first frames. The
    // service is connected last, so `requests` counts nothing from before then.
    void SetUp() override {
        LiveTest::SetUp();
        LoadSheets({{"MDailyBosses", "active;1,dayCode;ALL,dailyBoss;1,bossFrom;0,bossTo;24,bossCode;01"},
                    {"MBonusExtras",
                     "active;1,dayCode;ALL,dailyBonus;1,bonusFrom;12,bonusTo;13,expExtra;10,dmgExtra;150\n"
                     "active;1,dayCode;ALL,dailyBonus;1,bonusFrom;12,bonusTo;15,expExtra;5"}});
        Settings::Current().keyCode = kKeyCode;
        api = launch->Add<WebApiManager>();
        RunFrames();
        UseTheService();
    }

    // Also called in the middle of a test, to bring the service back after another transport has
    // taken its place.
    void UseTheService() {
        Http::SetTransport([this](const auto& request) {
            ++requests;
            const HttpForm& form = request->form;
            // The fields are read by position: the IV, the query, then the result columns. No
            // reply from the service becomes status 400 with the refusal as plain text.
            const auto reply = service.Answer(form.at(0).second, form.at(1).second, form.at(2).second);
            request->Answer(reply ? 200 : 400, reply.value_or(std::string(kRefusal)));
        });
    }

    // Encrypts with the IV that came in the request, as the client expects of an answer to it.
    static void Reply(HttpRequest& request, const std::string& json, int status = 200) {
        request.Answer(status, WebExchange::EncryptRJ256(kKeyCode, request.form.at(0).second, json));
    }

    template <class T>
    static T Result(RoutineOf<T> routine) {
        T result{};
        // The inner routine and the result are parameters of the lambda, not captures, so the
        // coroutine's own frame keeps them. The reference to `result` holds because RunToEnd comes
        // back before this function returns.
        RunToEnd([](RoutineOf<T> inner, T& out) -> Routine { out = co_await inner; }(std::move(routine), result));
        return result;
    }

    // Sends the server's own statement through the client's Query, so the damage is stored without
    // the client's boss data learning of it. ASSERT_TRUE needs a void function, and its failure
    // ends this helper but not the test that called it.
    void OtherPlayerDeals(const std::string& name, int64_t damage) {
        ASSERT_TRUE(
            Result(api->Query(Statement{Statement::Kind::AddDamage, {kBossId, 1, damage, name, name}}.ToSql())));
    }

    std::shared_ptr<MDailyBosses> LoadBoss() {
        std::shared_ptr<MDailyBosses> boss;
        RunToEnd(api->GetDailyBossBuffer([&](const auto& bosses) { boss = bosses ? bosses->at(0) : nullptr; }));
        return boss;
    }

    // Stays empty when the callback is never called, which is told apart from an answer of ERROR.
    // `before` is the total damage that the client takes to have been dealt already.
    std::optional<WebApiManager::ATTACK_BOSS_STATUS> Attack(int64_t damage, int64_t before, int bossId = kBossId) {
        std::optional<WebApiManager::ATTACK_BOSS_STATUS> status;
        RunToEnd(api->AttackBoss(bossId, 1, damage, before, [&](auto answer) { status = answer; }));
        return status;
    }

    std::vector<TChats> Board() {
        std::vector<TChats> comments;
        RunToEnd(api->GetChat(CHAT_TYPE::MAP, 7, [&](const auto& list) { comments = list->arrObject; }));
        return comments;
    }

    bool Comment(const std::string& text) {
        bool stored = false;
        RunToEnd(api->AddChat(CHAT_TYPE::MAP, 7, text, [&](bool answer) { stored = answer; }));
        return stored;
    }

    // The store lives in memory and belongs to the fixture, so each test begins with an empty one.
    WebService service{kKeyCode, OpenSqliteStore(":memory:")};
    Ref<WebApiManager> api;
    int requests = 0;
};

TEST_F(WebApi, ARequestCarriesThreeFieldsAndAnIvOfItsOwn) {
    std::vector<HttpForm> forms;
    Http::SetTransport([&](const auto& request) {
        forms.push_back(request->form);
        Reply(*request, "{}");
    });
    // The result type decides which columns are asked for. Both queries have the same text, so the
    // IVs must differ of themselves.
    Result(api->Query<TChatsList>("SELECT 1"));
    Result(api->Query("SELECT 1"));
    const std::string iv = forms.at(0).at(0).second;
    EXPECT_EQ(forms[0], (HttpForm{{"ivkey", iv},
                                  {"query", WebExchange::EncryptRJ256(kKeyCode, iv, "SELECT 1")},
                                  {"resultparam", "id,type,innerType,name,message,createDate,updateDate"}}));
    EXPECT_NE(forms.at(1).at(0).second, iv);
    EXPECT_EQ(forms[1].at(2).second, "");
}

TEST_F(WebApi, OnlyFailOrAnUnreadableReplyIsAFailure) {
    // The status word is matched by case: FAIL passes, while fail is a failure even with a row
    // beside it. A good body does not make up for status 500.
    const struct {
        const char* json;
        int status;
        bool succeeds;
    } cases[] = {
        {"{}", 200, true},
        {R"({"Status":"FAIL"})", 200, true},
        {R"({"Status":"fail","arrObject":[{}]})", 200, false},
        {"[]", 200, false},
        {"<html>", 200, false},
        {"", 200, false},
        {"{}", 500, false},
    };
    for (const auto& c : cases) {
        Http::SetTransport([&](const auto& request) { Reply(*request, c.json, c.status); });
        EXPECT_EQ(Result(api->Query("q")), c.succeeds) << c.json;
        EXPECT_EQ(Result(api->Query<TChatsList>("q")) != nullptr, c.succeeds) << c.json;
    }
    // The refusal comes unencrypted, so it fails even under status 200.
    for (const int status : {200, 400}) {
        Http::SetTransport([&](const auto& request) { request->Answer(status, std::string(kRefusal)); });
        EXPECT_FALSE(Result(api->Query("q")));
        EXPECT_EQ(Result(api->Query<TChatsList>("q")), nullptr);
    }
}

TEST_F(WebApi, TenSecondsWithoutProgressEndARequest) {
    std::shared_ptr<HttpRequest> held;
    Http::SetTransport([&](const auto& request) { held = request; });
    std::vector<bool> answers;
    // Started rather than run to its end, because the held request would not let it finish.
    api->StartRoutine(api->Login([&](bool answer) { answers.push_back(answer); }));
    RunSeconds(9);
    // Progress starts the ten seconds over: 9 + 9.9 seconds pass without an answer, and 0.2 more
    // make 10.1 since the progress.
    held->progress = 0.5f;
    RunSeconds(9.9f);
    EXPECT_THAT(answers, SizeIs(0));
    RunSeconds(0.2f);
    // The reply comes after the client has given up, and must not add a second answer.
    Reply(*held, "{}");
    RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

using WebApiAlerts = MenuTest;

TEST_F(WebApiAlerts, OnlyASilentServerIsReportedToThePlayer) {
    LoadSheets({});
    Settings::Current().keyCode = kKeyCode;
    const Ref<WebApiManager> api = launch->Add<WebApiManager>();
    // A bad status is still an answer, so it fails without an alert.
    Http::SetTransport([](const auto& request) { request->Answer(502, "<html>"); });
    api->StartRoutine(api->AddChat(CHAT_TYPE::MAP, 1, "Hello", [](bool) {}));
    RunSeconds(1);
    EXPECT_FALSE(overlays->IsAlerting());

    // This transport never answers, and 11 seconds are enough to pass the limit of ten.
    Http::SetTransport([](const auto&) {});
    api->StartRoutine(api->GetChat(CHAT_TYPE::MAP, 1, [](const auto&) {}));
    RunSeconds(11);
    EXPECT_EQ(TextOf("desc"), "Network Error.\nTimeout");
}

TEST_F(WebApi, LoginLeavesASnapshotAndFetchesFriendsWhenDue) {
    // Of these rows the snapshot takes the character whose isEquip is 1, not the one with 2. The
    // two equal pieces worn become one entry, and the one not worn is left out.
    SetTable("TPlayerCharacters", "id,baseMonsterId,level,Int,isEquip\n1,1,3,20,2\n2,7,12,33,1");
    SetTable("TPlayerEquipments", "id,equipmentId,level,isEquip\n1,1,4,1\n2,1,4,1\n3,2,0,0");
    api->LoginAsync();
    const auto& friends = PlayingDataSaveManager::Instance()->friendData.friendData;
    ASSERT_THAT(friends, SizeIs(1));
    const auto snapshot = friends[0].getPlayerOnlineData();
    EXPECT_EQ(friends[0].mapid, 1001);
    EXPECT_EQ(snapshot->userData.userName, "Pip");
    EXPECT_THAT(ToJson(*snapshot),
                testing::StartsWith(R"({"characters":[{"monsterId":7,"STR":0,"VIT":0,"DEX":0,"AGI":0,"INT":33,"LUK":0,)"
                                    R"("reborn":0,"statusPoint":0,"exp":0,"level":12,"isEquip":1}],"equipments":[)"
                                    R"({"equipmentId":1,"level":4,"reborn":0,"count":0}],"cards":[],"items":[],)"));
    api->LoginAsync();
    // Two requests for the first login, which also fetches the friends, and one for the second,
    // when they are not due.
    EXPECT_EQ(requests, 3);
    Owned().UpdateName("");
    api->LoginAsync();
    EXPECT_EQ(requests, 3);
}

TEST_F(WebApi, CommentsAreSpacedAndBoardsCached) {
    // Quotes of both kinds, a backslash and Japanese must all survive the SQL, the encryption and
    // the JSON.
    const std::string text = "it's \"甘い\" \\o/";
    EXPECT_THAT(Board(), SizeIs(0));
    EXPECT_TRUE(Comment(text));
    // Goes into the cached board alone, without a request.
    api->AddLocalChat(CHAT_TYPE::MAP, 7, "Pip", "local");
    RunSeconds(2.1f);
    EXPECT_FALSE(Comment("too soon"));
    EXPECT_EQ(api->NextChatText(), "<color=red>Avalible in 7 sec.</color>");
    EXPECT_EQ(Board().at(0).message, "local");
    // One request for the empty board and one for the stored comment. The comment that came too
    // soon and the second look at the board cost none.
    EXPECT_EQ(requests, 2);

    // By now the cached board has lapsed. The fresh one holds the stored comment, and the local
    // one is gone.
    RunSeconds(600);
    EXPECT_TRUE(api->IsChatAble());
    ASSERT_THAT(Board(), SizeIs(1));
    EXPECT_EQ(Board()[0].message, text);
}

TEST_F(WebApi, PlayersDamageAddsUpUntilTheLevelFalls) {
    EXPECT_EQ(LoadBoss()->currentLv, 1);
    OtherPlayerDeals("Mo", 5);
    // Together with the 5 before it this makes 19,999,999, one short of the level's end.
    EXPECT_EQ(Attack(kFirstLevelHp - 6, 5), SUCCESS);
    // No boss has this id, so the callback is not called at all.
    EXPECT_EQ(Attack(1, 0, /*bossId=*/3), std::nullopt);
    EXPECT_EQ(LoadBoss()->currentDamage, 0) << "still cached";

    api->ClearBossData();
    const auto boss = LoadBoss();
    EXPECT_EQ(std::tuple(boss->currentLv, boss->currentDamage, boss->countUser), std::tuple(1, kFirstLevelHp - 1, 2));
    // The last point brings the total to 20,000,000, and the level falls.
    EXPECT_EQ(Attack(1, boss->currentDamage), KILL);
    RunSeconds(301);
    requests = 0;
    LoadBoss();
    EXPECT_EQ(requests, 1) << "the ranking is not due yet";
    // `boss` was taken before the kill, so this also shows that a reload updates the same object
    // rather than making a new one.
    EXPECT_EQ(std::tuple(boss->currentLv, boss->currentDamage, boss->countUser), std::tuple(2, 0, 0));
}

TEST_F(WebApi, AFailedLoadIsNeverTakenForFresh) {
    LoadBoss();
    EXPECT_EQ(Attack(kFirstLevelHp, 0), KILL);
    api->ClearBossData();
    Http::SetTransport([](const auto& request) { request->Fail("offline"); });
    // With the cache cleared and the network down there must be no boss, rather than the old one.
    EXPECT_EQ(LoadBoss(), nullptr);
    EXPECT_EQ(Attack(1, 0), ERROR);
    UseTheService();
    // The failed load was not kept as a result, so the next one asks at once and finds the level
    // that the kill above opened.
    EXPECT_EQ(LoadBoss()->currentLv, 2);
}

TEST_F(WebApi, ARowOfEmptyCellsIsAnUnfoughtBoss) {
    // A sum over no rows comes back as null; it must read as level 1, not as a broken reply.
    Http::SetTransport(
        [](const auto& request) { Reply(*request, R"({"arrObject":[{"level":null,"sumDamage":null}]})"); });
    EXPECT_EQ(LoadBoss()->currentLv, 1);
}

TEST_F(WebApi, APlaceAmongTheTenIsPaidOnce) {
    // Clearing first makes each load fetch the ranking again, which is where the gift comes from.
    const auto giftsAfterReload = [this] {
        api->ClearBossData();
        LoadBoss();
        return DbHelperGift::Instance()->GetGiftFullList();
    };
    LoadBoss();
    // Ten others deal 100 to 1000, so 50 is only the eleventh place and earns nothing.
    for (int i = 1; i <= 10; ++i) OtherPlayerDeals(ToText(i), i * 100);
    Attack(50, 0);
    EXPECT_THAT(giftsAfterReload(), SizeIs(0));

    // 50 + 900 makes 950, between the 1000 and the 900 of the others, hence second place. All the
    // damage together is 6450, so the level does not change meanwhile.
    Attack(900, 0);
    const auto gifts = giftsAfterReload();
    ASSERT_THAT(gifts, SizeIs(1));
    EXPECT_EQ(gifts[0]->detail, "Rank 2 : GEM x3");
    EXPECT_TRUE(DbHelperGift::Instance()->TakeGift(gifts[0]->giftId));
    DbHelperGift::Instance()->DeleteTUserGift({});
    // The taken gift is still listed after the reload, which keeps the same place from paying
    // again, yet none is left to take.
    ASSERT_THAT(giftsAfterReload(), SizeIs(1));
    EXPECT_FALSE(DbHelperGift::Instance()->AnyGift());
}

TEST_F(WebApi, BonusTotalsFollowTheLiveEvents) {
    api->ExtraBonusCheck();
    // Both events are live: 10 + 5 gives 15 for experience. The 150 comes from the first event
    // alone and is shown to the player as +50%.
    EXPECT_EQ(std::tuple(api->BonusExtraExp(), api->BonusExtraDrop(), api->BonusExtraDmg()), std::tuple(15, 0, 150));
    EXPECT_THAT(api->BonusExtraText(),
                testing::MatchesRegex("EXP\\+10%  /DMG\\+50%  [^0-9]*59[^0-9]*\nEXP\\+5%  [^0-9]*2[^0-9]*\n"));
    // An event's closing hour is no longer part of it: at 15 the one that runs to 15 is over too.
    SetTime(DateTime(2020, 5, 1, 15));
    api->ExtraBonusCheck();
    EXPECT_EQ(api->BonusExtraExp(), 0);
    EXPECT_EQ(api->BonusExtraText(), "NONE");
}

TEST_F(WebApi, FromTheEmbeddedServerComeTheSheetsTheTimeAndABoss) {
    // Takes the test's transport away, so that the requests below travel to the embedded server.
    Http::SetTransport({});
    // The components from the set-up go as well; new ones are added once the server runs, each
    // after what it builds on has settled.
    api->DestroyComponentNow();
    InternetStatus::Instance()->DestroyComponentNow();
    const Services services({dataFolder.path()});
    // An answer may lead to another request in the next frames, so waiting and running take turns
    // five times.
    const auto settle = [] {
        for (int frame = 0; frame < 5; ++frame) {
            Http::WaitUntilIdle();
            RunFrames();
        }
    };
    ExClass::RunRoutine(CsvReaderHelper::Instance()->InitData());
    settle();
    launch->Add<InternetStatus>();
    settle();
    EXPECT_TRUE(InternetStatus::Instance()->IsUseInternetTime());

    api = launch->Add<WebApiManager>();
    // Starts at 0, which no loaded boss has here, so the 1 below proves that the callback ran.
    int level = 0;
    api->StartRoutine(api->GetDailyBossBuffer([&](const auto& bosses) { level = bosses.value().at(0)->currentLv; }));
    settle();
    EXPECT_EQ(level, 1);
}

}  // namespace
}  // namespace gf
