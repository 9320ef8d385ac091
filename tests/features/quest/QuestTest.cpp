/*
 * Plays quests end to end: taking them on, making progress, claiming, replacing and refilling
 * them, and collecting tower rewards. Play strings run in sequence and drive the screens, while
 * the C++ between them kills monsters, changes saved values and compares the manager's list with
 * the rows on show. Rows and icons are named by position, so the order in which quests are held
 * decides which quest q1, q2 or q3 means. The screen tests run once per language; the others run
 * once.
 */
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "data/master/MMission.h"
#include "data/master/MMonster.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/DbHelperPlayer2.h"
#include "engine/base/Utf8.h"
#include "features/quest/RandomQuestManager.h"
#include "online/InternetStatus.h"
#include "rules/GameParameterHelper.h"
#include "rules/GiftSys.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/HudTest.h"

namespace gf {
namespace {

constexpr int kAnyTen = 2000000001, kEightWhiplets = 2000000002, kVisitTown = 2000000006, kTwentyOfWind = 2000000008;
constexpr int kWhiplet = 4, kBerry = 7;
constexpr int kTower = 1;

class QuestPlay : public HudTest {
protected:
    // Keeps the manager's own order, so a test can check which quest moved up and where a new one
    // was added.
    static std::vector<int> Held() {
        std::vector<int> ids;
        for (const auto& quest : RandomQuestManager::CurrentQuests()) ids.push_back(quest->missionId);
        return ids;
    }
    // Takes the hit points off directly, so a kill depends neither on aim nor on the hero's
    // strength.
    static void Kill(Ref<Monster> monster) { GameParameterHelper::Instance()->MinusHp(monster, 1e9f); }
    // Inactive monsters are included, dead ones are dropped, and without a species each living
    // monster is kept.
    static std::vector<Ref<Monster>> Living(std::optional<int> species = {}) {
        auto monsters = MonsterGenerateManager::Instance()->object().GetAllInChildren<Monster>(Inactive::Include);
        // The species has to be tested for presence first: an id never equals an empty optional,
        // so the bare comparison would erase every monster.
        std::erase_if(monsters, [species](const auto& monster) {
            return monster->charparam()->IsDead() || (species && monster->charparam()->MMonster_id != species);
        });
        return monsters;
    }
    /// Holds those quests, in that order, and shows the tracker in the town once it says so.
    void TrackInTown(std::initializer_list<int> quests, const std::string& progress) {
        // The quests are requested before the town is entered, so the arrival itself can count
        // towards a quest to visit it.
        ReachLobby();
        for (const int id : quests) DbHelperPlayer2::Instance()->GetTUserMission(id);
        Enter(MAPENUM::PUD_TOWN_1001);
        Play("tap quest_view_btn\nsee " + progress);
    }
    // Returns only once the dialog is gone, so the caller's next tap cannot meet it.
    void Agree() { Play("await alert_menu/yes\nwait 1.1\ntap alert_menu/yes\ngone alert_menu"); }
    void Look(const std::string& name) { Play("wait 0.6\nshot " + name + "_" + options.language + ".png\nfits"); }
};

class QuestScreens : public QuestPlay, public testing::WithParamInterface<const char*> {};

TEST_P(QuestScreens, WarpKillClaimAndGetANewQuest) {
    options.language = GetParam();
    // This order puts kAnyTen in q1, kEightWhiplets in q2 and kVisitTown in q3. The last is
    // complete on arrival and therefore offers no warp.
    TrackInTown({kAnyTen, kEightWhiplets, kVisitTown}, "0/10");
    Look("quest_tracker");
    EXPECT_EQ(TextOf("q3/detail"), "Complete");
    EXPECT_FALSE(Shown("q3/warp"));

    Play("tap q1/warp");
    Agree();
    Play("expect map == 1 10\ngone shutter_menu\nawait q1/warp\nwait 2");
    // Three Whiplets and seven Berries: all ten count for q1, but only the first three for q2,
    // which ends at 3/8.
    for (int kills = 0; kills < 10; ++kills) {
        const int species = kills < 3 ? kWhiplet : kBerry;
        // The wait must come before the kill, since front() on an empty list is undefined.
        PlayUntil([species] { return !Living(species).empty(); }, 120);
        Kill(Living(species).front());
        Wait(0.6f);
    }
    Play("await q1/clear_btn 2\nwait 2");
    EXPECT_EQ(TextOf("q2/detail"), "3/8");
    EXPECT_FALSE(Shown("q1/warp"));

    Play("tap q1/clear_btn\nawait random_quest_menu/icon3");
    Look("quest_board");
    // Read before the claim, so the check measures just the 600 that the reward adds.
    const int coins = Owned().GetWallet()->coin;
    Play("tap random_quest_menu/icon1/receive_btn\nsee CLEAR!\ngone lock_menu");
    EXPECT_EQ(Owned().GetWallet()->coin, coins + 600);
    // The claimed quest leaves the front, the other two move up and a new one joins at the end. So
    // q2 now shows the completed visit, and q3 a quest with no progress.
    EXPECT_THAT(Held(), testing::ElementsAre(kEightWhiplets, kVisitTown, testing::_));
    EXPECT_EQ(TextOf("q2/detail"), "Complete");
    EXPECT_THAT(TextOf("q3/detail"), testing::StartsWith("0/"));

    Play("wait 1\ntap random_quest_menu/close_btn\ngone random_quest_menu\ntap quest_view/hide\ngone quest_view");
    EXPECT_FALSE(Saved().UI_QuestView_ON);
}

// Estimates where each wrapped line of a title ends and fails if a line reaches both below the top
// of the progress text and past its left edge. Either one alone is fine.
TEST_P(QuestScreens, ATargetOfTwoLinesOrMoreStaysClearOfTheProgress) {
    options.language = GetParam();
    TrackInTown({kTwentyOfWind, kVisitTown, kAnyTen}, "0/20");
    Look("quest_targets");
    for (const std::string row : {"q1", "q2", "q3"}) {
        Label& title = Part<Label>(row + "/title");
        const Rect box = Part<Box>(row + "/title").ScreenRect(), progress = Part<Box>(row + "/detail").ScreenRect();
        const TextBlock& block = title.Block();
        const std::u32string letters = DecodeUtf8(title.PlainText());
        const std::vector<std::string> lines = block.Lines();
        // Index of the first letter not yet passed, counted over the whole text and not per line.
        size_t next = 0;
        for (size_t line = 0; line < lines.size(); ++line) {
            // Counts letters instead of bytes, because PenX takes a letter index and a Japanese
            // letter fills several bytes.
            next += DecodeUtf8(lines[line]).size();
            // Y points up, so each line's bottom lies one more line height below the top of the
            // box.
            const float bottom = box.Max().y - static_cast<float>(line + 1) * block.size().y / lines.size();
            const float end = box.x + block.PenX(next - 1) + title.size;  // No letter is wider than its size.
            EXPECT_FALSE(bottom < progress.Max().y && end > progress.x)
                << lines[line] << " runs under " << TextOf(row + "/detail");
            // Lines() leaves out the line break, but the text has it. For "ab\ncd", next is 2
            // after the first line, skips the break to 3, and ends at 5. A line that was merely
            // wrapped has no break to skip.
            if (next < letters.size() && letters[next] == U'\n') ++next;
        }
    }
}

TEST_P(QuestScreens, TowerFloorsAreAnnouncedAndPaidInOrder) {
    options.language = GetParam();
    Enter(MAPENUM::PUD_TOWER_062);
    for (const char* floor : {"Lv.1", "Lv.2"}) {
        PlayUntil([&] { return Shown("tower_menu") && TextOf("tower_menu/lv_text") == floor; });
        Look(std::string("tower_") + floor);
        // The comma expression refills the hero's hit points at each poll, so the hero outlasts
        // the wait for the menu to go and the monsters to appear.
        PlayUntil([] { return Stats().hp = Stats().maxHp(), !Shown("tower_menu") && !Living().empty(); }, 10);
        // Killing everyone ends the floor, which brings up the menu for the next one.
        for (const auto& monster : Living()) Kill(monster);
    }
    Play("see Lv.3");

    Enter(MAPENUM::PUD_TOWN_1001_TOWER_ENT_04);
    Hub().ShowQuest(kTower);
    Look("tower_rewards");
    EXPECT_EQ(TextOf("quest_menu/icon1/quest_count"), "Clear");
    EXPECT_FALSE(Part<CommonButton>("quest_menu/icon2/receive_btn").IsActiveAndEnabled());
    // Floors without a boss are known by their first monster.
    EXPECT_THAT(TextOf("quest_menu/icon2/quest_count"), testing::StartsWith(MMonster::Get(kBerry)->name()));
    EXPECT_TRUE(Shown("quest_menu/icon2/monster_icon"));
    // Has to precede the claims, as the later comparison with $coins refers to this amount.
    Play("remember coins");
    // The next floor takes the place of the claimed one, so the same button is tapped twice. That
    // leaves lv.3, which was not cleared, and its button is off.
    for (const char* next : {"lv.2", "lv.3"}) {
        Play("tap quest_menu/icon1/receive_btn\nwait 1\ngone lock_menu");
        EXPECT_THAT(TextOf("quest_menu/icon1/quest_label"), testing::StartsWith(next));
    }
    Play("expect coins > $coins");
    EXPECT_TRUE(Owned().LeftItem(50005));
    EXPECT_FALSE(Part<CommonButton>("quest_menu/icon1/receive_btn").IsActiveAndEnabled());
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestScreens, testing::Values("en", "ja"));

TEST_F(QuestPlay, ABoardThatClosesWhileRefillingAfterAClaimUnlocksTheScreen) {
    ReachLobby();
    DbHelperPlayer2::Instance()->GetTUserMission(kVisitTown);
    Enter(MAPENUM::PUD_TOWN_1001);
    Play("tap quest_view_btn\nawait q1/clear_btn\nwait 1\ntap q1/clear_btn\nawait random_quest_menu/icon3\nwait 2");
    Play("tap random_quest_menu/icon1/receive_btn\nawait lock_menu 1");
    // The claim has gone through once another quest stands in front; only then is the board
    // switched off, with the lock still to be released.
    PlayUntil([] { return Held().front() != kVisitTown; });
    Object::FindActive("random_quest_menu")->SetActive(false);  // As the last step of its closing does.
    Play("gone lock_menu 3");
}

TEST_F(QuestPlay, ReplacingOneCostsAKeyThatReturnsAcrossARestart) {
    EarlierVisit([this] {
        EnterYard();
        Play("tap quest_view_btn\nawait q3\nwait 0.5\ntap openquestwin\nsee \"Candy : 10\"\nwait 0.5");
        const std::vector<int> before = Held();
        Play("tap random_quest_menu/icon1/delete_btn");
        Agree();
        Play("see \"Candy : 9\" 1\nsee 02:5");
        // The second and third quests move up by one, and the replacement comes last.
        EXPECT_THAT(Held(), testing::ElementsAre(before[1], before[2], testing::_));
    });
    options.date = "2027-01-05 12:02:00";
    Play("await start_offline_btn");
    GiftSys::Instance()->CheckGift();  // Keeps the login board off the field.
    // The count is still 9 at first. The limit of 100 is shorter than the countdown of nearly
    // three minutes seen before, so a countdown begun afresh would be too late.
    Play("include steps/continue.play\nwait 1\ntap openquestwin\nsee \"Candy : 9\" 1\nsee \"Candy : 10\" 100");
}

TEST_F(QuestPlay, WithoutKeysAnAdvertRefillsThem) {
    EnterYard();
    Saved().questKeyCount = 0;
    // Starting the key timer now leaves no elapsed time that could earn a key before the board
    // opens.
    Saved().questKeyTick = InternetStatus::Instance()->internetTime().Ticks();
    Hub().ShowRandomQuest();
    Play("see \"Candy : 0\"\nwait 0.5\ntap random_quest_menu/icon1/delete_btn\nsee \"Quest Candy x10\"");
    const std::vector<int> before = Held();
    Agree();
    Play("gone advert_card\nsee \"Candy : 10\" 2");
    // The advert pays for keys alone: the quest whose button was tapped is still there.
    EXPECT_EQ(Held(), before);
}

TEST_F(QuestPlay, ARowFirstShownByARefreshCanBeClaimed) {
    ReachLobby();
    // Set before the yard is entered, so the tracker is already open while it has no rows.
    Saved().UI_QuestView_ON = true;
    EnterYard();
    ASSERT_FALSE(Shown("q1")) << "nothing is dealt before the character is ready";
    DbHelperPlayer2::Instance()->GetTUserMission(kVisitTown);
    // Completes the visit without travelling, so the row appears through a refresh of the open
    // tracker.
    RandomQuestManager::BeenToMapProcess(MAPENUM::PUD_TOWN_1001);
    Play("wait 0.1\ntap q1/clear_btn\nawait random_quest_menu 1");
}

}  // namespace
}  // namespace gf
