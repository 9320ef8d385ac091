#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include "combat/drop/ItemGenerate.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterMovementController.h"
#include "data/master/MEquipment.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Random.h"
#include "engine/object/Clock.h"
#include "features/item/UseItemManager.h"
#include "field/map/MapData.h"
#include "field/npc/NPCPlayer.h"
#include "online/OnlineTest.h"
#include "online/web/PlayerOnlineData.h"
#include "presentation/actor/SpriteManager.h"
#include "support/Process.h"

namespace gf {
namespace {

constexpr int kHat = 103;
constexpr double kPatienceSeconds = 90;

/// Two games on the real clock against a real server and broker. The host is this process, and plays in English. The
/// guest is a pilot in Japanese, which is told what to do through a pipe and stands still in between.
class PlayingTogetherTest : public OnlineTest {
protected:
    enum Seat { host, guest };

    ~PlayingTogetherTest() override {
        GameRandom().Rig({});
        close(toGuest_);
        if (server_) StopServer();
    }

    /// Joins by the printed line alone. A second start takes the ports of the first.
    void StartServer() {
        server_.emplace(fmt::format("exec '{}' --data '{}' --with-broker --join-line --port {} --broker-port {}",
                                    (ProgramFolder() / "glimmerfold-server").string(), (folder_ / "server").string(),
                                    port_, brokerPort_));
        server_->AwaitOutput("--broker ");
        const std::string output = server_->Output();
        std::smatch line;
        ASSERT_TRUE(
            std::regex_search(output, line,
                              std::regex(R"(GLIMMERFOLD_KEY_CODE=(\S+) GLIMMERFOLD_BROKER_PASSWORD=(\S+) ./run )"
                                         R"((--server (\S+:(\d+)) --broker (\S+:(\d+))))")));
        setenv("GLIMMERFOLD_KEY_CODE", line.str(1).c_str(), 1);
        setenv("GLIMMERFOLD_BROKER_PASSWORD", line.str(2).c_str(), 1);
        joinOptions_ = line[3];
        options.server = line[4];
        port_ = line[5];
        options.broker = line[6];
        brokerPort_ = line[7];
    }

    void StopServer() {
        server_->Signal(SIGTERM);
        EXPECT_EQ(server_->ExitCode(), 0) << server_->Output();
    }

    /// Leaves a player in the first town, with a hat, and known to the server.
    void Prepare(const std::string& name, const std::string& language, float sideways) {
        EarlierVisit([&] {
            options.language = language;
            startButton = "start_offline_btn";
            ReachLobby();
            Owned().UpdateName(name);
            Owned().Equip(Owned().GetEquipment(kHat, false), false);
            Enter(MAPENUM::PUD_TOWN_1001);
            Saved().lastPosition = Hero().object().position() + Vec3(sideways, 0, 0);
            Saved().UI_Log_ON = true;
            PlayingDataSaveManager::Instance()->Save();
        });
    }

    void StartBothGames() {
        Prepare("Mint", "ja", -2);
        std::filesystem::rename(dataFolder.path(), folder_ / "guest");
        Prepare("Cocoa", "en", 0);

        const Path pipe = folder_ / "commands";
        mkfifo(pipe.c_str(), 0600);
        toGuest_ = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
        options.realtime = true;
        Play("wait 0");  // Both take their screenshots in the folder that this enters.
        guest_.emplace(fmt::format("exec '{}' --realtime --lang ja --data '{}' {} <'{}'",
                                   (ProgramFolder() / "glimmerfold-pilot").string(), (folder_ / "guest").string(),
                                   joinOptions_, pipe.string()));
    }

    /// Whether the command succeeded. An error in either game's log ends the test.
    bool Try(Seat seat, const std::string& command) {
        const std::string answer = seat == host ? AskHost(command) : AskGuest(command);
        if (Contains(answer, "the game logged")) throw std::runtime_error(answer);
        return answer.starts_with("ok");
    }

    /// Keeps both games running until it holds.
    void Until(const std::string& what, const std::function<bool()>& condition) {
        for (const double end = Clock::RealTime() + kPatienceSeconds; !condition(); Idle()) {
            if (Clock::RealTime() < end) continue;
            Shots("stuck");
            throw std::runtime_error("Waited in vain for: " + what);
        }
    }
    void Await(Seat seat, const std::string& check) {
        Until(check, [&] { return Try(seat, check + " 0"); });
    }
    /// Presses until it has had its effect, since a button is deaf while its menu opens.
    void Do(Seat seat, const std::string& press, const std::string& effect) {
        Until(press, [&] { return Try(seat, effect + " 0") || (Try(seat, press) && Try(seat, effect + " 3")); });
    }

    void Chat(Seat seat, const std::string& tab, const std::string& message) {
        for (const std::string& press : {"press tabs/" + tab, std::string("tap online_chat/input")})
            Until(press, [&] { return Try(seat, "gone chat_block") && Try(seat, press); });
        Try(seat, "type " + message);
        Do(seat, "tap send", "see \":" + message + '"');
    }

    /// The host taps a monster and fells it, with every drop roll won. Gives how many rewards it reported.
    int KillAMonster() {
        const auto prey =
            MonsterGenerateManager::Instance()->object().GetAllInChildren<Monster>(Inactive::Include).at(0);
        const Cell cell = MapData::Instance()->FreeCellAround(CellAt(Hero().object().position()) + Cell(0, 3), 1);
        prey->object().SetActive(true);
        prey->movementController()->Teleport(cell.x, cell.y);
        prey->movementController()->StopMonster();
        prey->movementController()->speed = 0;
        prey->charparam()->hp = 1;
        prey->charparam()->Luk = 0;  // Or it would win its roll to dodge as well.
        std::string report;
        const RealtimeListener listener =
            Online().fbDb()->ListenTo("partydata/" + Party() + "/" + Me(), [&](const RealtimeRecord& record) {
                if (report.empty()) report = FromJson<PartyData>(record.json)->_partyItemGain;
            });
        GameRandom().Rig([](double low, double) { return low; });
        Do(host, fmt::format("tapcell {} {}", cell.x, cell.y), "expect drops > 0");
        GameRandom().Rig({});
        Until("the host's report", [&] { return !report.empty(); });
        return static_cast<int>(Split(report, '|').size());
    }

    void Shots(const std::string& name) {
        Try(host, "shot " + name + "_en.png");
        Try(guest, "shot " + name + "_ja.png");
    }

private:
    /// The login board, and after it the gift box, may come up on any arrival.
    void Idle() {
        Try(guest, "wait 0.05");
        for (const Seat seat : {host, guest}) {
            if (!Try(seat, "tap login_bonus_menu/close_btn")) Try(seat, "tap ui_root/close_btn");
        }
    }

    std::string AskHost(const std::string& command) {
        try {
            Play(command);
            return "ok";
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
    }

    std::string AskGuest(const std::string& command) {
        const size_t answered = guest_->Output().size();
        dprintf(toGuest_, "%s\n", command.c_str());
        std::string answer;
        PlayUntil(
            [&] {
                const std::string output = guest_->Output().substr(answered);
                if (!guest_->IsRunning()) throw std::runtime_error("The guest's game ended: " + output);
                for (const std::string& line : Split(output, '\n')) {
                    if (line.starts_with("ok") || line.starts_with("error ")) answer = line;
                }
                return !answer.empty() && output.ends_with('\n');
            },
            kPatienceSeconds);
        return answer;
    }

    const TempFolder folder_;
    std::optional<Process> server_, guest_;
    std::string port_ = "0", brokerPort_ = "0", joinOptions_;
    int toGuest_ = -1;
};

TEST_F(PlayingTogetherTest, TwoPlayersMeetChatAndShareAParty) {
    StartServer();
    StartBothGames();
    for (const Seat seat : {host, guest}) Do(seat, "tap start_btn", "expect scene == GameScene");

    // They see each other without moving. The guest came first, so the host also meets it as a friend character.
    Until("the guest's avatar", [] { return static_cast<bool>(Object::FindComponent<OtherPlayer>()); });
    const std::string guestKey = Object::FindComponent<OtherPlayer>()->userKey;
    EXPECT_EQ(AvatarOf(guestKey)->spriteManager->sprHeadEquip->sprite, MEquipment::Get(kHat)->GetSprite());
    Await(host, "see Mint");
    Await(guest, "see Cocoa");
    const auto friends = Object::FindComponents<NPCPlayer>();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]->friendOnlineData->userData.userKey, guestKey);
    Until("the battle icon", [&] {
        OtherPlayerDataController::Own()->BattleMode();
        return Try(guest, "await battle_icon 0.2");
    });

    Chat(host, "world", "Hello <b>world");
    Await(guest, "see \"Cocoa:Hello <b>world\"");
    EXPECT_TRUE(Try(guest, "await chat_group 0"));
    Chat(guest, "map", "こんにちは！");
    Await(host, "see Mint:こんにちは！");
    Shots("chat");

    Do(host, "tap open_party", "await create");
    Do(host, "tap create", "await request");
    Do(host, "tap request", "await req_msg");
    const Cell guestCell = CellAt(OtherPlayerGenerateManager::LinkOf(guestKey)->GetCurrentPosition());
    Do(host, fmt::format("tapcell {} {}", guestCell.x, guestCell.y + 1), "see \"You invited Mint\"");
    Await(guest, "see \"Party Request from : Cocoa\"");
    Try(guest, "wait 0.5");
    Shots("invitation");
    Do(guest, "tap accept", "gone accept");
    Do(host, "tap close_party", "gone close_party");
    Chat(host, "party", "Welcome");
    Await(host, "see \"Mint:[Party Joined]\"");
    Do(guest, "tap tabs/party", "see Cocoa:Welcome");

    Await(guest, "await \"text=Cocoa\"");
    Online().PartyObtainEXP(10);
    ItemGenerate::Instance()->itemGenQueue.push(
        {.item = {.equipmentList = {MEquipment::Get(kHat)}}, .x = guestCell.x, .y = guestCell.y + 3});
    Await(guest, "expect drops == 1");
    Await(guest, "expect exp == 2");
    Shots("share");

    // A last share after the restart shows that whatever was replayed has come and paid nothing.
    StopServer();
    Try(guest, "wait 0.5");
    StartServer();
    Online().PartyObtainEXP(15);
    Await(guest, "see \"[Party Exp] +3\"");
    Await(guest, "expect exp >= 5");
    EXPECT_TRUE(Try(guest, "expect exp == 5"));
    EXPECT_TRUE(Try(guest, "expect drops <= 1"));
    EXPECT_TRUE(Try(host, "expect exp == 0"));
    EXPECT_TRUE(Try(host, "expect drops <= 1"));

    UseItemManager::Instance()->WarpToAny(MAPENUM::PUD_FLD_001, "main");
    Await(guest, "gone \"text=Cocoa\"");
    Until("the host's arrival", [] { return RealtimeManager::GetUserCurrentMap(Me()) == 1; });
    Until("the host's row", [&] {
        Do(guest, "tap close_party", "gone close_party");
        Do(guest, "tap open_party", "await close_party");
        return Try(guest, "await members/warp 2");
    });
    Try(guest, "wait 0.3");
    Shots("members");
    Do(guest, "tap members/warp", "expect map == 1");
    Await(host, "await \"text=Mint\"");
    Await(guest, "await \"text=Cocoa\"");

    const int rewards = KillAMonster();
    Await(guest, fmt::format("expect drops >= {}", rewards));
    EXPECT_TRUE(Try(guest, fmt::format("expect drops == {}", rewards)));
    Await(guest, "expect exp != 5");
    Shots("kill");

    Do(guest, "tap open_party", "await leave");
    Do(guest, "tap leave", "await alert_menu/yes");
    Await(host, "await ui_icon");
    Shots("leaving");
    Do(guest, "tap alert_menu/yes", "await create");
    const auto members = std::make_shared<int>(0);
    Until("one member", [&] {
        Online().GetPartyMemberCount(Party(), [members](int count) { *members = count; });
        return *members == 1;
    });
}

}  // namespace
}  // namespace gf
