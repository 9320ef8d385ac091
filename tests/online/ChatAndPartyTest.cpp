/*
 * Plays through chat and parties as a user would, with taps and typing, while peers supply the
 * other side as records in the database. The chat tests look at which lines each tab shows and how
 * the panel folds, and at a broker that is absent, restarted or refusing. OnlinePartyTest then
 * starts each test with the chat open and Ann in view, and covers invitations, room in a party,
 * shared experience and the member list. Broker settings and saved values must be in place before
 * EnterYard, because the game acts on them as it starts.
 */
#include <fmt/format.h>

#include "core/GameMainController.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MCard.h"
#include "engine/draw/Screen.h"
#include "online/OnlineTest.h"
#include "presentation/overhead/ObjectInfo.h"
#include "rules/PlayingData.h"
#include "support/OldBroker.h"
#include "support/TestBroker.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using namespace std::chrono_literals;
using ChatTest = OnlineTest;

TEST_F(ChatTest, EachTabShowsItsOwnLinesAsTheyWereWritten) {
    EnterYard();
    Online().CreateParty();
    // The markup in the name and in the message must come out as plain characters in the log.
    Peer ann("ann", "<size=90>Ann");
    ann.Say("</color>here");
    // The map tab goes by the map in the record and not by the chat mode: this line, sent for map
    // 7, is missing there, while the world line sent from the current map is listed.
    ann.Say("afar", ChatMode::map, "", 7);
    ann.Say("ours", ChatMode::party, Party());
    ann.Say("theirs", ChatMode::party, "another");
    // The mode is a bare number here, and its line must turn up in none of the tabs read below.
    ann.Say("odd", static_cast<ChatMode>(3));
    Wait(0.1f);
    Hub().ShowLogMessage("event");
    OpenChat();
    EXPECT_EQ(ChatLog(), "event\n<size=90>Ann:</color>here\n<size=90>Ann:afar");
    Play("tap online_chat/system\nwait 0.4\ntap tabs/map\nwait 0.4");
    EXPECT_EQ(ChatLog(), "<size=90>Ann:</color>here");
    Play("tap tabs/party\nwait 0.4");
    // What is typed while the party tab is open goes to the party. The second line follows
    // directly after the first and must not appear, so the log ends with hello.
    Play("tap online_chat/input\ntype hello\nkey enter\nawait chat_group 1\ntype again\nkey enter\nwait 0.3");
    EXPECT_EQ(ChatLog(), "<size=90>Ann:ours\nPudding:hello");

    Play("tap close_chat\ngone close_chat");
    // Closing the chat is remembered in the save, not just on the screen.
    EXPECT_FALSE(Saved().UI_Log_ON);
    OpenChat();
    Enter(MAPENUM::PUD_TOWN_1001);
    Play("await open_party\nsee Ann:afar");
}

TEST_F(ChatTest, TheNewestTwelveLinesAreShown) {
    EnterYard();
    OpenChat();
    Peer ann("ann", "A");
    for (int i = 1; i <= 14; ++i) {
        ann.Say(std::to_string(i));
        Wait(0.05f);
        // Fourteen messages and this event make 15 lines. The oldest three, A:1 to A:3, drop out,
        // which leaves eleven messages and the event in its place between 8 and 9.
        if (i == 8) Hub().ShowLogMessage("event");
    }
    EXPECT_EQ(ChatLog(), "A:4\nA:5\nA:6\nA:7\nA:8\nevent\nA:9\nA:10\nA:11\nA:12\nA:13\nA:14");
    Play("shot twelve_lines.png\ntap tgl_menu\ngone open_party\nwait 0.4\nshot strip.png\ntap tgl_menu\nawait send");
}

TEST_F(ChatTest, TheToggleFoldsAndUnfoldsThePanelAtOnce) {
    EnterYard();
    OpenChat();
    const auto height = [] { return Part<Box>("online_chat/main_box").size().y; };
    EXPECT_EQ(height(), 170);
    for (const bool folds : {true, false}) {
        const float before = height();
        // 0.034 s is about two frames at 60 per second, so the panel has to start moving at once
        // and not after a delay.
        Play("tap tgl_menu\nwait 0.034");
        EXPECT_NE(height(), before) << folds;
        Play("wait 0.2");
        // Folded, the panel is 54 high, and unfolded it returns to the 170 it began with.
        EXPECT_EQ(height(), folds ? 54 : 170);
    }
}

TEST_F(ChatTest, OfflineItIsOnlyTheLogStrip) {
    startButton = "start_offline_btn";
    EnterYard();
    Hub().ShowLogMessage("event");
    Play("tap online_chat_btn\nsee event\nwait 1");
    EXPECT_FALSE(Shown("tgl_menu") || Shown("input_group"));
    // Without an online start the hero has no online controller, so code that uses it must allow
    // for null.
    EXPECT_FALSE(Hero().myOnlineController);
}

TEST_F(ChatTest, ADeadBrokerHoldsNothingUp) {
    options.broker = "mqtt://127.0.0.1:1";
    setenv("GLIMMERFOLD_BROKER_PASSWORD", kTestBrokerPassword, 1);
    EnterYard();
    OpenChat();
    OpenPartyView();
    // The leave button has to appear without any answer from a broker, and after 20 s more the
    // player can still walk.
    Play("tap create\nawait leave 1\nwait 20");
    WalkTo({17, 18});
    Play("expect x == 17");
}

TEST_F(ChatTest, AnAcceptThatTheBrokerNeverAnsweredCanBePressedAgain) {
    const TempFolder brokerFolder;
    BrokerOptions brokerOptions = TestBrokerOptions(brokerFolder.path());
    std::optional<Broker> broker(brokerOptions);
    // The first broker's port goes back into the options, so that the broker started later is
    // found at the address the game already knows.
    brokerOptions.port = broker->port();
    options.broker = broker->Address();
    EnterYard();
    Peer ann("ann", "Ann");
    ann.Invite(Me(), "ours");
    // Ann's connection is settled first, so that the broker has her invitation, and then the
    // game's, so that the game has received it. In the other order the invitation could still be
    // on its way.
    Settle(*ann.connection);
    Settle(*Online().fbDb());

    broker.reset();
    // The first press falls while there is no broker. After 11 s the button must be ready for the
    // tap that follows the restart, and that one has to succeed.
    Play("press accept\nwait 11");
    broker.emplace(brokerOptions);
    Play("tap accept");
    Settle(*Online().fbDb());
    EXPECT_EQ(Party(), "ours");
}

TEST_F(ChatTest, ThePartysButtonsKeepToALineAcrossASwitchToJapanese) {
    EnterYard();
    OpenChat();
    // Checks that the view fits and that the label of each visible button takes a single line.
    // Which buttons are visible depends on whether the player is in a party, so inactive labels
    // are skipped.
    const auto look = [this](const std::string& shot) {
        Play("fits\nshot " + shot + ".png");
        for (const char* button : {"create", "request", "leave"}) {
            Label& label = Part<Label>(std::string("party_group/") + button + "/label");
            if (!label.object().IsActive()) continue;
            EXPECT_EQ(label.Block().Lines().size(), 1u) << shot << ": " << label.PlainText();
        }
    };
    OpenPartyView();
    look("party_en");
    Play("tap close_party\ngone close_party");
    Play(
        "tap homeBtn\nawait mainmenu\nwait 0.8\ntap mainmenu/other_setting\nawait config_menu 5\ngone lock_menu\nwait "
        "1.2");
    Play("tap system_btn\nwait 0.5\ntap jpn\nwait 0.5\ntap config_menu/close_btn\ngone config_menu 2");
    Play("tap mainmenu/back\ngone mainmenu 2");
    OpenPartyView();
    look("party_switched_ja");
    Play("tap create\nawait leave 3\nwait 0.4");
    look("party_leader_ja");
}

TEST_F(ChatTest, AMemberWhoComesBackIsListedInThePartyAgain) {
    ReachLobby();
    // The key goes into the save after the lobby has loaded it and before the yard is entered, so
    // the game starts as a member of a party that has no record of the player yet.
    Saved().partyKey = "kept";
    EnterYard();
    Settle(*Online().fbDb());
    Peer ann("ann", "Ann");
    // Empty until the read is answered, which keeps "no answer yet" apart from "no members".
    std::optional<std::vector<std::string>> members;
    ann.connection->Read({"partydata/kept"}, [&](const auto& records) {
        members.emplace();
        for (const RealtimeRecord& record : records.value()) members->push_back(record.key);
    });
    while (!members) Settle(*ann.connection);
    EXPECT_EQ(*members, std::vector{Me()});
}

class RefusedTest : public OnlineTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(, RefusedTest, testing::Values("Password", "Version"),
                         [](const auto& test) { return test.param; });

TEST_P(RefusedTest, TheGameSaysSoOnceAndPlaysOn) {
    const TempFolder brokerFolder;
    // Only one of the two is started, but both are declared out here so that the chosen one lives
    // until the test ends.
    std::optional<Broker> broker;
    std::optional<OldBroker> oldBroker;
    if (GetParam() == "Password") {
        options.broker = broker.emplace(TestBrokerOptions(brokerFolder.path())).Address();
        setenv("GLIMMERFOLD_BROKER_PASSWORD", "not-the-password", 1);
    } else {
        options.broker = oldBroker.emplace(kOlderRefusal).Address();
        setenv("GLIMMERFOLD_BROKER_PASSWORD", kTestBrokerPassword, 1);
    }
    Play("allow \"turns this game away\"");  // The lobby connects already.
    EnterYard();
    Play(GetParam() == "Password" ? "see \"this game's password\"" : "see \"MQTT 5, which\"");
    Play("wait 3\nshot refused_" + GetParam() + "\ntap yes\nwait 1.2");

    // It goes on being refused, in real time, and asks nothing more of the player.
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (std::chrono::steady_clock::now() < end) Play("wait 0.1");
    EXPECT_FALSE(GlobalMenuManager::Instance()->IsAlerting());
    EXPECT_TRUE(GameMainController::ReadyPlayer());
}

class OnlinePartyTest : public OnlineTest {
protected:
    void SetUp() override {
        EnterYard();
        OpenChat();
        // Ann is created here and not as a plain member because Arrive reads the current map,
        // which is known only after EnterYard.
        ann.emplace("ann", "<b>Ann");
        ann->Arrive({13, 17});
        Play("see <b>Ann");
    }

    // Each peer lasts for one statement, but its record stays in the party. The keys start from
    // member0 every time, so Fill with 13 and then with 14 adds one member and not fourteen.
    static void Fill(const std::string& party, int members) {
        for (int i = 0; i < members; ++i) Peer(fmt::format("member{}", i), "").Share(party);
    }

    // Has Ann invite the player and accepts after the given number of seconds. The caller checks
    // the outcome, since the button also goes away when the invitation is turned down.
    void AcceptFromAnn(const std::string& party, float after = 1) {
        ann->Invite(Me(), party);
        Play(fmt::format("see \"Party Request from : <b>Ann\"\nwait {}\ntap accept\ngone accept\nwait 0.3", after));
    }

    std::optional<Peer> ann;
};

TEST_F(OnlinePartyTest, AnInvitationIsAcceptedOnlyWhileLiveAndWithRoom) {
    Fill("full", 15);
    AcceptFromAnn("full");
    // After 30 s the invitation has run out. The player gets the same message as for a full party,
    // hence the two equal lines below.
    AcceptFromAnn("stale", 30);
    EXPECT_EQ(Party(), "");
    EXPECT_EQ(ChatLog(), "Party Full!\nParty Full!");

    // Fourteen others leave one place, which the player takes as the fifteenth.
    Fill("roomy", 14);
    // Ann's look now names the party that the player is about to join, and that match is what
    // colours her name.
    ann->look._partyKey = "roomy";
    ann->PostLook();
    Wait(2);
    AcceptFromAnn("roomy");
    EXPECT_EQ(Party(), "roomy");
    Play("tap tabs/party\nwait 2");
    EXPECT_EQ(ChatLog(), "Party Full!\nParty Full!\nPudding:[Party Joined]");
    EXPECT_EQ(AvatarOf("ann")->objInfo()->colorText, ParseColor("#00F52F"));
}

TEST_F(OnlinePartyTest, ATapInvitesOnceUnlessTheGuestIsTakenOrThePartyFull) {
    OpenPartyView();
    Play("tap create\nsee \"Lv1 Pudding\"\nwait 0.4\ntap request\nawait req_msg\nwait 0.4");
    ASSERT_THAT(Party(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{3}"));
    int invitations = 0;
    const auto listener = ann->connection->ListenTo("partyrequest/" + Me(), [&](const RealtimeRecord& record) {
        // Adds one only for requests made out to Ann. The player's record may also be posted for
        // other reasons.
        invitations += FromJson<PartyRequestData>(record.json)->_requestingUserKey == "ann";
    });
    // Ann stands at 13, 17, and a tap on the cell above still counts as a tap on her.
    const std::string tapAnn = "tapcell 13 18\nwait 0.5";

    // A request without a guest still names the party she is in, so the first tap finds her taken.
    // After 30 s that no longer counts.
    ann->Invite("", "hers");
    Play(tapAnn + "\nwait 30");
    // With the player this makes 14, so there is room for one and the tap invites Ann. One more
    // member makes 15, and the next tap is refused.
    Fill(Party(), 13);
    Play(tapAnn);
    Fill(Party(), 14);
    Play(tapAnn + "\nexpect x == 15");
    EXPECT_EQ(ChatLog(), "<b>Ann is already in a party.\nYou invited <b>Ann to your party.\nThe party is full.");
    EXPECT_EQ(invitations, 1);

    // Once the party view is closed, the same tap is an ordinary walk towards her cell.
    Play("tap close_party\ngone close_party\n" + tapAnn + "\nexpect x < 15 2");
}

TEST_F(OnlinePartyTest, TheInvitationsHintCoversNoMoreOfTheFieldThanThePartyPanel) {
    OpenPartyView();
    Play("tap create\nsee \"Lv1 Pudding\"\nwait 0.4\ntap request\nawait req_msg\nwait 0.4\nshot party_hint.png");
    const Rect hint = Part<Box>("req_msg").ScreenRect(), panel = Part<Box>("online_chat/main_box").ScreenRect();
    // Both corners inside the panel mean that the whole hint is inside it.
    EXPECT_TRUE(panel.Contains(hint.Min()) && panel.Contains(hint.Max()))
        << "the hint at " << hint.x << ", " << Screen::kHeight - hint.Max().y;
}

TEST_F(OnlinePartyTest, TheInvitersViewShowsANewMemberAtOnce) {
    OpenPartyView();
    Play("tap create\nsee \"Lv1 Pudding\"\nwait 0.4\ntap request\nawait req_msg\nwait 0.4");
    ann->Share(Party());  // She accepts.
    Play("see \"Lv1 <b>Ann\" 3\nshot new_member.png");
    EXPECT_TRUE(pilot::IsVisible("req_msg")) << "the inviter may go on inviting";
}

TEST_F(OnlinePartyTest, SharesArePaidOnceAndOnlyByOthers) {
    AcceptFromAnn("ours");
    Peer afar("afar", "Afar");
    const int card = DbHelperMaster::Instance()->GetMCard().at(0)->id;
    const std::string items = fmt::format("3:103|2:999999|4:{0}|4:{0}", card);
    ann->Share("ours", 3, items);
    Wait(0.1f);
    afar.Share("ours", 2, items);
    // A share for another party must not count: the 5 checked below is Ann's 3 and Afar's 2.
    afar.Share("theirs", 100);
    Wait(0.1f);
    // Taking the record away afterwards must not take back what it paid.
    afar.connection->Remove("partydata/ours/afar");

    std::vector<int> sent;
    const auto listener = ann->connection->ListenTo("partydata/ours/" + Me(), [&](const RealtimeRecord& record) {
        sent.push_back(FromJson<PartyData>(record.json)->_partyExpGain);
    });
    // A fifth is shared: 123 gives 24.6, sent as 24, and 0 sends nothing. 1e20 is limited first,
    // since a fifth of 2147483648 is 429496729.6 and the nearest float is 429496736.
    for (const float exp : {123.f, 0.f, 1e20f}) Online().PartyObtainEXP(exp);
    Play("wait 2\nexpect exp == 5\nexpect drops == 2\nsee \"[Party Exp] +3\"");
    PlayingData::Instance()->AddPartyExp(100);
    Wait(1.2f);
    // The leading 0 is the record from joining, which the listener receives before the gains.
    EXPECT_THAT(sent, testing::ElementsAre(0, 24, 429496736, testing::Ge(20)));

    Online().LeaveParty();
    Play("wait 1\ntap alert_menu/yes\ngone alert_menu");
    // Ann's old share is still in the party when the player joins again, and it must not be paid a
    // second time.
    AcceptFromAnn("ours");
    Play("wait 2\nexpect exp == 5\nexpect drops == 2");
}

TEST_F(OnlinePartyTest, TheViewListsMembersAndWarpsOnlyToRealMaps) {
    AcceptFromAnn("ours");
    ann->Share("ours");
    // Map 0 is no place to warp to, so Ann is listed without a warp button.
    ann->Announce(0);
    OpenPartyView();
    Play("see \"Lv1 <b>Ann\"\nsee \"Pudding Town\"");
    EXPECT_FALSE(pilot::IsVisible("members/warp"));

    for (int i = 0; i < 7; ++i) {
        // Ten wide capitals make a long name for the layout check below.
        Peer member(fmt::format("z{}", i), "WWWWWWWWWW");
        member.Share("ours");
        member.Announce(static_cast<int>(MAPENUM::PUD_TOWN_1001), {20, 21});
    }
    Play("tap close_party\ngone close_party");
    OpenPartyView();
    Play("await party_member_6\nshot members.png\nfits\ntap party_member_6/warp\nexpect x == 20 10\nexpect y == 21");

    Play("gone shutter_menu\nawait open_party\nwait 1");
    OpenPartyView();
    Play("tap leave\nawait alert_menu/no\nwait 1\ntap alert_menu/no\ngone alert_menu\nwait 1");
    EXPECT_EQ(Party(), "ours");
    Play("tap leave\nawait alert_menu/yes\nwait 1\ntap alert_menu/yes\nawait create 2");
    EXPECT_FALSE(Shown("party_member_0"));
    int members = 0;
    Online().GetPartyMemberCount("ours", [&](int count) { members = count; });
    // Ann, the player and seven others made nine, so eight remain after leaving.
    PlayUntil([&] { return members == 8; }, 1);
}

}  // namespace
}  // namespace gf
