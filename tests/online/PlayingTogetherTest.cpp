/*
 * Plays one long session of two players, from the title screen through chat, party, shared gains,
 * a server restart, a warp and a kill, to the guest leaving the party. The host's steps act on
 * this process's own objects or go through its seat, while the guest can be reached through its
 * seat alone. The steps build on one another: the experience, drops and map that one leaves behind
 * are the starting values of the next. The server must be up before the games start, because its
 * join line supplies the guest's options.
 */
#include <fmt/format.h>

#include "combat/drop/ItemGenerate.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterMovementController.h"
#include "data/master/MEquipment.h"
#include "engine/base/Random.h"
#include "features/item/UseItemManager.h"
#include "field/map/MapData.h"
#include "field/npc/NPCPlayer.h"
#include "online/TwoGamesTest.h"
#include "online/web/PlayerOnlineData.h"
#include "presentation/actor/SpriteManager.h"

namespace gf {
namespace {

/// The server runs the broker itself.
class PlayingTogetherTest : public TwoGamesTest {
protected:
    /// A second start takes the ports of the first.
    void StartServer() {
        // On the first call both ports are still 0, and the ports actually printed replace them
        // below. On the restart the same ports are asked for again, so the running guest finds the
        // server at the address it was started with.
        const JoinLine line =
            TwoGamesTest::StartServer(fmt::format("--with-broker --port {} --broker-port {}", port_, brokerPort_));
        port_ = line.serverPort;
        brokerPort_ = line.brokerPort;
        joinOptions_ = line.options;
    }

    void StartBothGames() {
        PrepareBothPlayers();
        StartGuest(joinOptions_);
    }

    /// The host taps a monster and fells it, with every drop roll won. Gives how many rewards it reported.
    int KillAMonster() {
        // Inactive monsters are included, so one that is not on the field will do; it is switched
        // on, moved and held still below so that the tapped cell stays its own.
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
        // Listening starts before the tap, so the report cannot slip by. The listener writes into
        // `report` by reference, and being declared after it, is destroyed before it.
        const RealtimeListener listener =
            Online().fbDb()->ListenTo("partydata/" + Party() + "/" + Me(), [&](const RealtimeRecord& record) {
                if (report.empty()) report = FromJson<PartyData>(record.json)->_partyItemGain;
            });
        GameRandom().Rig([](double low, double) { return low; });
        // Do looks for the effect first, so a drop already counted on entry would keep the tap
        // from being made at all.
        Do(host, fmt::format("tapcell {} {}", cell.x, cell.y), "expect drops > 0");
        GameRandom().Rig({});
        Until("the host's report", [&] { return !report.empty(); });
        // The parts between bars are counted: a report with two bars in it gives 3.
        return static_cast<int>(Split(report, '|').size());
    }

private:
    std::string port_ = "0", brokerPort_ = "0", joinOptions_;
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
    // The battle signal is given anew on every round, until the guest catches its icon within one
    // short wait.
    Until("the battle icon", [&] {
        OtherPlayerDataController::Own()->BattleMode();
        return Try(guest, "await battle_icon 0.2");
    });

    // The tag is left open on purpose of the check below: the guest must read the text exactly as
    // it was typed.
    Chat(host, "world", "Hello <b>world");
    Await(guest, "see \"Cocoa:Hello <b>world\"");
    EXPECT_TRUE(Try(guest, "await chat_group 0"));
    Chat(guest, "map", "こんにちは！");
    Await(host, "see Mint:こんにちは！");
    Shots("chat");

    const Cell guestCell = FormAParty(guestKey, [&] {
        Try(guest, "wait 0.5");
        Shots("invitation");
    });

    Await(guest, "await \"text=Cocoa\"");
    // A fifth reaches the guest: 10 here gives it 2, and 15 after the restart gives 3.
    Online().PartyObtainEXP(10);
    ItemGenerate::Instance()->itemGenQueue.push(
        {.item = {.equipmentList = {MEquipment::Get(kHat)}}, .x = guestCell.x, .y = guestCell.y + 3});
    Await(guest, "expect drops == 1");
    Await(guest, "expect exp == 2");
    Shots("share");

    // A last share after the restart shows that whatever was replayed has come and paid nothing.
    StopServer();
    // Lets the guest's game run on for a while with no server there.
    Try(guest, "wait 0.5");
    StartServer();
    Online().PartyObtainEXP(15);
    Await(guest, "see \"[Party Exp] +3\"");
    // Waiting for at least 5 and then checking for exactly 5 makes an overshoot fail at once. The
    // total should be 2 + 3; the first share paid twice would make it 7.
    Await(guest, "expect exp >= 5");
    EXPECT_TRUE(Try(guest, "expect exp == 5"));
    EXPECT_TRUE(Try(guest, "expect drops <= 1"));
    // The host shared 10 and 15 and gains nothing from either itself.
    EXPECT_TRUE(Try(host, "expect exp == 0"));
    EXPECT_TRUE(Try(host, "expect drops <= 1"));

    UseItemManager::Instance()->WarpToAny(MAPENUM::PUD_FLD_001, "main");
    Await(guest, "gone \"text=Cocoa\"");
    Until("the host's arrival", [] { return RealtimeManager::GetUserCurrentMap(Me()) == 1; });
    // The menu is closed and opened again on each round, so that the list is built afresh until it
    // offers the warp to the host.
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
    // The guest must see as many drops as the host reported, first at least that many and then no
    // more.
    Await(guest, fmt::format("expect drops >= {}", rewards));
    EXPECT_TRUE(Try(guest, fmt::format("expect drops == {}", rewards)));
    Await(guest, "expect exp != 5");
    Shots("kill");

    Do(guest, "tap open_party", "await leave");
    Do(guest, "tap leave", "await alert_menu/yes");
    Await(host, "await ui_icon");
    Shots("leaving");
    Do(guest, "tap alert_menu/yes", "await create");
    // The count is shared with the callback, which may answer after this round, or even after the
    // test has given up waiting. A later round then reads what an earlier one asked for.
    const auto members = std::make_shared<int>(0);
    Until("one member", [&] {
        Online().GetPartyMemberCount(Party(), [members](int count) { *members = count; });
        return *members == 1;
    });
}

}  // namespace
}  // namespace gf
