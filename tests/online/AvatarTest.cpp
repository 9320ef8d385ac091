/*
 * Drives the running game against scripted peers, whose avatars must appear, walk, change and
 * vanish according to the records they send. A peer's presence, position and look travel
 * separately, and the tests vary their order and timing to see what the screen does with each
 * combination. One test turns the direction round and reads, over a second connection, what the
 * game posts about its own player. Another sends malformed records through a real broker and
 * expects the game to carry on. Game time passes only in calls such as Wait and Play, so each
 * expectation belongs to the moment just before it.
 */
#include "combat/attack/PlayerAttackManager.h"
#include "data/master/MEquipment.h"
#include "data/player/DbHelperPlayer.h"
#include "online/OnlineTest.h"
#include "online/development/OnlineBot.h"
#include "online/development/testt.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/overhead/ObjectInfo.h"
#include "rules/GameParameterHelper.h"
#include "support/TestBroker.h"

namespace gf {
namespace {

using Act = ActionData::Act;
using AvatarTest = OnlineTest;
constexpr int kHat = 103;

TEST_F(AvatarTest, OthersAppearDressedWhereTheyStandAndLeaveWithTheMap) {
    EnterYard();
    Peer ann("ann", "<b>Ann"), bob("bob", "Bob");
    ann.look._hatId = kHat;
    // The hat must be drawn while this id leaves the weapon slot inactive, so one piece that
    // cannot be shown does not spoil the rest of the avatar.
    ann.look._weaponId = 987654;
    ann.action._currentAction = Act::battle;
    ann.Arrive({13, 16});
    bob.Announce(CurrentMapId());  // His avatar record comes late, and in two parts.
    Wait(0.5f);
    bob.PostLook();
    PlayUntil([] { return Sees("<b>Ann") && pilot::IsVisible("battle_icon"); }, 2);
    Wait(2);
    // Presence and look have arrived by now but no position, and without one there is no avatar.
    // The MoveTo that follows completes the set.
    EXPECT_FALSE(AvatarOf("bob"));
    bob.MoveTo({17, 16});
    Play("see Bob 2");

    EXPECT_EQ(CellOf("ann"), Cell(13, 16));
    EXPECT_EQ(CellOf("bob"), Cell(17, 16));
    const SpriteManager& dress = *AvatarOf("ann")->spriteManager;
    EXPECT_EQ(dress.sprHeadEquip->sprite, MEquipment::Get(kHat)->GetSprite());
    EXPECT_FALSE(dress.sprWeaponEquip->object().IsActive());
    // Ann shares no party with the player, so her name is white. A member's name gets another
    // colour.
    EXPECT_EQ(AvatarOf("ann")->objInfo()->colorText, kWhite);
    // The player's own records come through the same database and must not produce a second figure
    // of the player.
    EXPECT_FALSE(OtherPlayerGenerateManager::LinkOf(Me()));

    ann.PostLook();  // The rebuild is still waiting when she goes.
    Wait(0.5f);
    // Map 0 is not the map the player is on, so this presence tells the game that Ann has gone.
    // The rebuild that is still pending must not bring her back afterwards.
    ann.Announce(0);
    // Bob stays on the map, but the child count of 0 below means that his avatar must go too once
    // his look names this monster.
    bob.look._monsterId = 987654;
    bob.PostLook();
    Wait(3);
    EXPECT_EQ(OtherPlayerGenerateManager::Instance()->object().ChildCount(), 0);
    EXPECT_FALSE(Sees("Ann"));
}

TEST_F(AvatarTest, ARebuiltAvatarStandsUntilTheNewOneTakesItsPlace) {
    EnterYard();
    Peer ann("ann", "Ann");
    ann.Arrive({13, 16});
    Play("see Ann");
    // Holding the old avatar keeps its identity available for the comparison below, even after the
    // game has dropped it.
    const Ref<OtherPlayer> old = AvatarOf("ann");
    ann.look._monsterId = 63;  // Pictures that take a while to load.
    ann.PostLook();
    bool blinked = false;
    PlayUntil(
        [&] {
            // This runs at each check of the condition, so a gap between the old avatar and the
            // new one is remembered even if it closes before the wait ends.
            blinked = blinked || !AvatarOf("ann");
            return AvatarOf("ann") && AvatarOf("ann") != old;
        },
        4);
    EXPECT_FALSE(blinked);
    // Exactly one child means that the old figure was removed and not merely unlinked.
    EXPECT_EQ(OtherPlayerGenerateManager::Instance()->object().ChildCount(), 1);
    EXPECT_EQ(CellOf("ann"), Cell(13, 16));
}

TEST_F(AvatarTest, ItWalksWhenNearJumpsWhenFarAndHidesOutOfSight) {
    EnterYard({{19, 9}, {19, 10}, {19, 11}});
    Peer ann("ann", "Ann");
    ann.Arrive({8, 10});
    Play("see Ann");
    // Sends the new position, lets the given time pass and returns the cell the avatar has reached
    // by then, which tells a walk from a jump.
    const auto moveTo = [&](Cell cell, float seconds) {
        ann.MoveTo(cell);
        Wait(seconds);
        return CellOf("ann");
    };
    // Four cells are walked: after 0.1 s the avatar is still in its old cell, and 1.5 s later it
    // has arrived.
    EXPECT_EQ(moveTo({12, 10}, 0.1f), Cell(8, 10));
    EXPECT_EQ(moveTo({12, 10}, 1.5f), Cell(12, 10));
    // Five cells, from 12 to 17, are covered within 0.05 s, which is a jump and not a walk.
    EXPECT_EQ(moveTo({17, 10}, 0.05f), Cell(17, 10));
    // Three cells would be a walk, but column 19 is blocked, so the avatar gets stuck at 18. After
    // a further 1.5 s it must stand at 20 all the same, beyond the wall.
    EXPECT_EQ(moveTo({20, 10}, 1.5f), Cell(18, 10)) << "a wall is in the way";
    Wait(1.5f);
    EXPECT_EQ(CellOf("ann"), Cell(20, 10));

    moveTo({0, 15}, 2.1f);
    // The avatar still exists out of sight and is only inactive, so AvatarOf may be dereferenced
    // here.
    EXPECT_FALSE(AvatarOf("ann")->object().IsActive());
    EXPECT_EQ(moveTo({14, 15}, 2.1f), Cell(14, 15));
    EXPECT_TRUE(Sees("Ann"));
}

TEST_F(AvatarTest, ThePlayersMovesLooksAndStatesArePosted) {
    EnterYard();
    const auto watcher = RealtimeManager::ConnectAs("watcher");
    ActionData action;
    BasicData look;
    const RealtimeListener listeners[] = {
        watcher->ListenTo("otherdata/" + Me() + "/_actionData",
                          [&](const auto& record) { action = FromJson<ActionData>(record.json).value(); }),
        watcher->ListenTo("otherdata/" + Me() + "/_basicData",
                          [&](const auto& record) { look = FromJson<BasicData>(record.json).value(); })};
    WalkTo({17, 18});
    Wait(0.1f);
    EXPECT_EQ(Cell(action._x, action._y), Cell(17, 18));
    EXPECT_GE(action._moveSpeed, 8);
    EXPECT_EQ(look._userName, "Pudding");
    // The date is still 0 in the first look, which lets the wait below recognise the look posted
    // after ResetBaseData by its date.
    EXPECT_EQ(look._createdDate, 0);

    // Leaving asks for confirmation first, and while that question is open the posted state is ui.
    // Answering no further down brings it back to none.
    Online().LeaveParty();
    PlayUntil([&] { return action._currentAction == Act::ui; }, 7);
    Stats().hpPlus = Stats().hp = 2e9f;
    OtherPlayerDataController::Own()->ResetBaseData();
    PlayUntil([&] { return look._createdDate != 0; }, 1);
    // With hp near 2e9 the record still says 99 or 100, so what others receive is on a scale of
    // 100 and not the raw number.
    EXPECT_THAT(look._hp, testing::AnyOf(99, 100));
    Owned().Equip(Owned().GetEquipment(kHat, false), false);
    PlayUntil([&] { return look._hatId == kHat; }, 1);
    Play("tap alert_menu/no");
    PlayUntil([&] { return action._currentAction == Act::none; }, 8);

    GameParameterHelper::Instance()->MinusHp(Hero(), 2e9f);
    PlayUntil([&] { return action._currentAction == Act::dead; }, 2);
    Wait(6);
    // The state must hold for as long as the player is dead, and only Revive may end it.
    EXPECT_EQ(action._currentAction, Act::dead);
    Hero().playerAtkManager()->Revive(-10);
    Wait(0.1f);
    EXPECT_NE(action._currentAction, Act::dead);
}

TEST_F(AvatarTest, GarbageOnEveryPathOfARealBrokerDisturbsNoOne) {
    const TempFolder brokerFolder;
    const Broker broker(TestBrokerOptions(brokerFolder.path()));
    // The address has to be set before EnterYard, since the game connects on its way there.
    options.broker = broker.Address();
    EnterYard();
    OpenChat();
    Online().CreateParty();
    Peer ann("ann", "Ann");
    const auto deliver = [&] {
        Settle(*ann.connection);
        for (int round = 0; round < 2; ++round) Settle(*Online().fbDb());  // A presence starts more listeners.
    };
    ann.Arrive({13, 16});
    deliver();
    Play("see Ann");

    const std::string stamped = R"({"_createdDate":)" + std::to_string(OnlineDataBase::StampBefore(0));
    // These are unfinished pieces of JSON. Each use below adds its own fields and the closing
    // brace, and the invitation even ends inside an open string, which the text joined to it
    // closes.
    const std::string fromAnn = stamped + R"(,"_userKey":"ann")", invitation = R"(,"_requestingUserKey":")" + Me();
    // The list goes from bytes that are not UTF-8, through JSON that is not an object and extreme
    // nesting, to objects with wrong types, another player's key or numbers at the integer limits.
    // The explicit length 3 keeps the zero byte inside its string, which would otherwise end at
    // it.
    const std::string junk[] = {
        "\xff\xfe",
        "null",
        "[]",
        "7",
        "\"text\"",
        std::string(2000, '['),
        std::string(5000, '1'),
        std::string("{\0}", 3),
        fromAnn + R"(,"_x":{},"_msg":[],"_partyExpGain":"x","_userName":{},"_leaderUserKey":[]})",
        stamped + R"(,"_userKey":"bob","_msg":"forged","_partyExpGain":9,"_y":2147483647,"_mapId":5})",
        stamped + R"(,"_userKey":"a/#","_x":-2147483648})",
        R"({"_createdDate":9223372036854775807,"_x":1e9})"};
    const std::string paths[] = {"chatdata/ann",
                                 "worlddata/ann",
                                 "partyrequest/ann",
                                 "partydata/" + Party() + "/ann",
                                 "otherdata/ann/_actionData",
                                 "otherdata/ann/_basicData"};
    for (const std::string& json : junk) {
        for (const std::string& path : paths) ann.connection->Set(path, json);
    }
    // An empty party key and one with MQTT's level separator and wildcard would both make a bad
    // topic, so neither may open the request menu.
    for (const char* party : {"", "p/#"})
        ann.connection->Set("partyrequest/ann", fromAnn + invitation + R"(","_leaderUserKey":")" + party + "\"}");
    ann.Share(Party(), -5, "|:|2:|2:x|3:999999|4:-1|9:1|2");
    // Mine fills the record in as the player, but it goes out over Ann's connection, so the chat
    // log must stay empty.
    ChatData forged = ChatData::Mine();
    forged._msg = "in another's name";
    forged.Send("chatdata", ann.connection.get());
    deliver();
    Wait(7);

    EXPECT_EQ(ChatLog(), "");
    EXPECT_FALSE(Shown("fri_req_menu"));
    EXPECT_EQ(CellOf("ann"), Cell(13, 16));
    Play("expect exp == 0\nexpect drops == 0");

    // Well-formed nonsense: a state that does not exist, and a walk beyond the edge at any speed.
    ann.action._currentAction = static_cast<Act>(99);
    for (const auto& [cell, speed] : {std::pair{Cell(13, 29), 8.f}, {{13, 32}, 3e38f}, {{-100'000, 100'000}, -1.f}}) {
        ann.action._moveSpeed = speed;
        ann.MoveTo(cell);
        deliver();
        Wait(1);
    }
    // An ordinary line at the end shows that Ann's records still get through after everything
    // before it.
    ann.Say("still here");
    deliver();
    Play("see \"Ann:still here\" 1");
}

TEST_F(AvatarTest, TheDevelopmentPeersRun) {
    EnterYard();
    OnlineBot::AddBot();
    Play("see bot 3");
    const Ref<Object> bot = Object::FindComponent<OtherPlayer>()->object();
    const Vec3 first = bot->position();
    PlayUntil([&] { return bot->position() != first; });
    EXPECT_LT(Distance(bot->position(), Hero().object().position()), 1.5f);

    const Ref<testt> probe = Object::Create("probe")->Add<testt>();
    Wait(0.1f);
    std::string written;
    // Listening starts before the probe writes, so that its record is caught.
    const auto listener = Online().fbDb()->Listen({"users"}, [&](const auto& record) { written = record.json; });
    probe->SendPositionData();
    Wait(0.1f);
    EXPECT_EQ(written, R"({"username":"name0","email":"maillll"})");
}

}  // namespace
}  // namespace gf
