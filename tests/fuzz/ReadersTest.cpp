// Whatever is read from a file or a server may be damaged. It may be refused, with a line in the log, and no more.
#include "app/Settings.h"
#include "data/gift/DbHelperGift.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MBonusExtras.h"
#include "data/sheets/MDailyBosses.h"
#include "data/sheets/MGifts.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Json.h"
#include "engine/net/Http.h"
#include "engine/text/TextBlock.h"
#include "fuzz/Fuzz.h"
#include "online/web/WebApiManager.h"
#include "rules/GiftSys.h"
#include "server/WebService.h"
#include "support/MenuTest.h"

namespace gf {
namespace {

// The client's settings, the faked replies and the service under test share this key, so that each
// can read what another has encrypted.
constexpr const char* kKeyCode = "abcdefghijklmnopqrstuvwxyz012345";

class FuzzReaders : public LiveTest {
protected:
    // Refused input leaves errors in the log, which is allowed here, so those still waiting are
    // taken before the base class is torn down.
    ~FuzzReaders() override { TakeErrors(); }

    Ref<WebApiManager> AddWebClient() {
        Settings::Current().keyCode = kKeyCode;
        return launch->Add<WebApiManager>();
    }
};

TEST_F(FuzzReaders, SaveFiles) {
    PlayingDataSaveManager& saves = *PlayingDataSaveManager::Instance();
    // Puts some entries into each of the three saves, so that the samples have lists and members
    // to damage.
    saves.pData.GetHP(1);
    saves.pData.AddFriend({.userId = "a", .monId = 4, .level = 9});
    saves.pUiData.EquipShortcutSlot(2, SHORTCUT_TYPE::ITEM, 0, 1);
    saves.pUiData.SaveInventorySorting(INVENTORY_TYPE::CARD, true, 1, 1);
    saves.pUiData.SaveInventoryFilter(INVENTORY_TYPE::CARD, {1, 2}, 1);
    saves.friendData.AddFriend(1001, "a", EncodeBase64("{}"));
    const SaveEncrypt folder(SaveEncrypt::kRecordFolder);
    const Path file = folder.SaveFolder() / "gameicon.qjv";

    const auto load = [&](const std::string& input) {
        // An input does not tell which save it came from, so it is stored under all three names,
        // and each reader also meets the form of the others.
        for (const char* name : {"gameicon", "uiicon", "uifricon"}) folder.Save(input, name);
        // Text that does not open like JSON also stands in for the file itself, bypassing the
        // encryption, so that damage reaches the decrypting step too.
        if (!input.starts_with('{')) WriteFileSafely(file, input);
        saves.Load();
        saves.pData.InitAddSaveDataFriend();
        saves.pUiData.GetInventoryFilter(INVENTORY_TYPE::CARD, 1);
        saves.pUiData.GetInventorySorting(INVENTORY_TYPE::CARD, 1);
        saves.friendData.NeedFetch();
        for (const TFriendData& seen : saves.friendData.friendData) seen.getPlayerOnlineData();
        // Even after a damaged load, the data in memory must write out to something that can be
        // read back.
        EXPECT_TRUE(FromJson<PlayingDataSave>(ToJson(saves.pData)))
            << "What was loaded would be lost at the next start";
    };
    // The last sample is the file as it lies on disk, read before the first load overwrites it.
    Fuzz({ToJson(saves.pData), ToJson(saves.pUiData), ToJson(saves.friendData), ReadFile(file).value()}, 100, load);
}

TEST_F(FuzzReaders, Sheets) {
    AddWebClient();
    std::vector<std::string> samples;  // A tab's name, and then some of its rows.
    for (const Path& tab : std::filesystem::directory_iterator(PackageFolder() / CsvReaderHelper::kFolder)) {
        std::vector<std::string> rows = Split(ReadFile(tab).value(), '\n');
        // A few lines of each tab are enough, and damage then falls more often on the headings.
        rows.resize(std::min<size_t>(rows.size(), 5));
        samples.push_back(tab.filename().string() + "\n" + Join(rows, "\n"));
    }
    // A folder is listed in no fixed order, and without sorting the same dice would damage
    // different tabs from run to run.
    std::ranges::sort(samples);

    Fuzz(samples, 100, [&](const std::string& input) {
        // The first line is the tab's name and the rest its rows. Without a line break, find gives
        // npos and npos + 1 wraps to 0, so the whole input serves as both.
        LoadSheets({{input.substr(0, input.find('\n')), input.substr(input.find('\n') + 1)}});
        const CsvReaderHelper& sheets = *CsvReaderHelper::Instance();
        sheets.newsList();
        sheets.gachaList();
        sheets.TodayAllBonusExtraList();
        for (const auto& event : sheets.bonusExtraList()) event->BonusText(), event->EndInMin();
        for (const auto& boss : sheets.dailyBossList()) boss->GetHP(30), boss->GetTimeLeftText(), boss->SendBonus();
        GiftSys::bufferTime = -1;
        RunToEnd(GiftSys::Instance()->DoCheckGift());
        // A damaged sheet may log errors; taking them here keeps them from counting against the
        // test.
        TakeErrors();
    });
}

TEST_F(FuzzReaders, WebReplies) {
    LoadSheets({{"MDailyBosses", "active;1,dayCode;ALL,dailyBoss;1,bossFrom;0,bossTo;24,bossCode;01,baseHp;1000"}});
    const Ref<WebApiManager> web = AddWebClient();
    // The row is sent twice, so that the client also meets entries with the same id.
    const auto rows = [](const std::string& row) {
        return R"({"Status":"success","arrObject":[)" + row + "," + row + "]}";
    };
    const std::vector<std::string> samples = {
        rows(R"({"id":1,"type":1,"name":"Pip","message":"Hello","createDate":"2020-05-01 11:00:00"})"),
        rows(R"({"bossId":2020050101,"level":1,"sumDamage":"500","countUser":2,"userName":"Pip","userId":"7"})"),
        rows(R"({"id":1,"userId":"7","mapId":1001,"playerData":")" + WebApiManager::CreatePlayerData() + "\"}"),
    };
    int board = 0;
    Fuzz(samples, 100, [&](const std::string& input) {
        Http::SetTransport([&](const std::shared_ptr<HttpRequest>& request) {
            // JSON is encrypted as a proper reply would be, using the value from the request's
            // first form field, and so gets as far as the parser. Anything else goes out as it is
            // and tries the decryption.
            request->Answer(200, input.starts_with('{')
                                     ? WebExchange::EncryptRJ256(kKeyCode, request->form.at(0).second, input)
                                     : input);
        });
        web->ClearBossData();
        // A new board for each input keeps messages of an earlier one out of this fetch.
        RunToEnd(web->GetChat(CHAT_TYPE{1}, ++board, [](auto) {}));
        RunToEnd(web->GetDailyBossBuffer([](auto) {}));
        RunToEnd(web->AttackBoss(2020050101, 1, 10, 0, [](auto) {}));
        PlayingDataSaveManager::Instance()->friendData = {};
        RunToEnd(web->FetchMaploginData());
        // Stricter than for the sheets: a damaged reply must be dealt with without a single logged
        // error.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    });
}

TEST_F(FuzzReaders, RichText) {
    const std::vector<std::string> samples = {
        "<color=#ff8800>Hot <b>cocoa</b></color> x12\n<size=80%>ぷりん、★<size=14>3</size></size>",
        "<color=red>a < b</b> <size=9",
    };
    // Damaged markup is parsed, laid out and drawn, where it need only come through. The same
    // text, once escaped, must yield nothing but plain letters, whatever tags it held.
    Fuzz(samples, 2000, [](const std::string& input) {
        const Letter plain{.size = 10};
        DrawList drawn;
        TextBlock(ParseRichText(input, plain), {.width = 60}).Draw(drawn, {}, 1, {.outline = 1});
        for (const Letter& letter : ParseRichText(EscapeRichText(input), plain))
            ASSERT_TRUE(letter.size == plain.size && !letter.bold && !letter.color) << "A tag survived the escaping";
    });
}

TEST_F(FuzzReaders, Bundles) {
    const Path file = dataFolder / "bundle";
    const std::string picture = Bitmap(8, 8).ToPng(),
                      cut = "grid: [2, 2]\npivot: [0.5, 0]\npixelsPerUnit: 100\nborder: [1, 1, 1, 1]\n";
    Archive::Write(file, {{"a/b.png", picture}, {"a/b.cut", cut}});
    // Decodes each texture and compares the picture with the size the texture reports, as the two
    // must agree even when the file is damaged.
    const auto use = [](const AssetList& assets) {
        for (const auto& texture : AssetsOfType<Texture>(assets)) {
            const Bitmap bitmap = texture->Decode();
            EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(texture->width(), texture->height()));
        }
    };
    Fuzz({ReadFile(file).value(), picture, cut}, 300, [&](const std::string& input) {
        WriteFileSafely(file, input);
        // Opening may fail on a damaged archive, which counts as a proper refusal.
        if (const auto bundle = Bundle::Open(file)) {
            for (const std::string& name : bundle->AssetNames()) use(bundle->Load(name));
        }
        // A zip file's checksums keep chance from reaching what is inside it, but would not keep a forger.
        use(LoadAssetFile("b.png", [&](const std::string& name) { return name == "b.png" ? input : cut; }));
        // The call before pairs a damaged picture with the good cut, and this one a good picture
        // with a damaged cut, so each reader is reached without the other failing first.
        use(LoadAssetFile("b.png", [&](const std::string& name) { return name == "b.png" ? picture : input; }));
        TakeErrors();
    });
}

TEST_F(FuzzReaders, ServerRequests) {
    using enum Statement::Kind;
    std::vector<std::string> samples;
    for (const Statement& statement : std::vector<Statement>{
             {Login, {"Pip", "7", "key", 5, 4, 123, 101, 0, 0, 1001, "e30="}},
             {TownLogins},
             {AddComment, {1, 2, "Pip", "It's \\ 9"}},
             {Comments, {1, 2}},
             {AddDamage, {1, 1, 500, "Pip", "7"}},
             {BossStatus, {1}},
             {BossRanking, {1, "7"}},
         }) {
        samples.push_back(statement.ToSql());
    }
    // One service and one store in memory last through all the inputs, so harm done by one request
    // would show in the answers to later ones.
    WebService service(kKeyCode, OpenSqliteStore(":memory:"));
    // Sends the text encrypted as a client would and returns the decrypted reply, or an empty
    // string if the service refuses or the reply cannot be read.
    const auto ask = [&](const std::string& sql) {
        const std::string reply =
            service.Answer(kKeyCode, WebExchange::EncryptRJ256(kKeyCode, kKeyCode, sql), "id,sumDamage").value_or("");
        return WebExchange::DecryptRJ256(kKeyCode, kKeyCode, reply).value_or("");
    };
    Fuzz(samples, 1000, [&](const std::string& input) {
        // First the raw input stands in for the key, the value and the message at once; then ask
        // encrypts it properly, so that it gets as far as the statement parser.
        service.Answer(input.substr(0, 32), input, input);
        ask(input);
        // Whatever is accepted must write out again exactly as it came, so no part of the text can
        // be silently passed over.
        if (const auto statement = Statement::FromSql(input)) EXPECT_EQ(statement->ToSql(), input);
        // The last sample asks for the ranking, which must still be answered after each input.
        EXPECT_THAT(ask(samples.back()), testing::HasSubstr("success"))
            << "One request spoiled the ranking for everybody";
        TakeErrors();
    });
}

}  // namespace
}  // namespace gf
