/*
 * Checks the item detail window for the kinds of record it can show: which parts and bottom
 * buttons appear, what the texts say, and where its buttons lead. The tests put things into the
 * inventory, turn them into records with Listed, show them with Open, act through Press or scripts
 * for Play, and read the window back by part name. Windows are pooled and the master rows are
 * shared, so a test must close what it opened and change a row before the window reads it.
 * DetailScreens repeats one check per language.
 */
#include "support/DetailTest.h"

#include <fmt/format.h>

#include "combat/skill/SkillManager.h"
#include "core/ExClass.h"
#include "data/sheets/MNews.h"
#include "detail/CommonMenuHelper.h"
#include "detail/ItemDetailManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "inventory/InventoryDataConnector.h"
#include "online/comments/UI_ChatMenu.h"
#include "pilot/ScreenReader.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;
using testing::HasSubstr;
using testing::Not;

// Each is the first of a chain of three.
constexpr int kFlanlingCard = 1, kToque = 101;
constexpr int kSyrup = 1, kSprinkles = 50001, kHeroCard = 60000;
constexpr int kPotionShop = 1230, kWeaponShop = 1247;

class DetailWindow : public DetailTest {
protected:
    static ItemDetailManager& Windows() { return *ItemDetailManager::Instance(); }

    /// One pooled window shows them all in turn, so whatever one kind leaves behind shows in the next.
    void TourEveryKind(const std::string& language) {
        // The language is chosen before the yard is entered, and the expected button labels
        // further down are looked up at run time, so one table serves both languages.
        options.language = language;
        EnterYard();
        // The arguments are id, level and clovers: card 2 at level 4 with three clovers, and a
        // toque at level 10 with two. Both are put on before the table is built, because the skill
        // and worn entries describe equipped things.
        const int equipped = GiveCard(2, 4, 3), worn = GivePiece(kToque, 10, 2);
        Owned().EquipCard(equipped, true);
        Owned().Equip(worn, false);
        // The order of the entries is part of the test. News comes first since it changes the
        // margin that the card after it must find restored. The name also goes into the
        // screenshot's file name.
        const struct {
            const char* name;
            Record record;
            std::vector<int> buttons;
            Texts parts;
        } kinds[] = {
            {"news", Listed(NEWS, 2), {}, {"content_group"}},
            {"card",
             Listed(CARD, 1),
             {1022, 1024, 1025, 1020},
             {"base_data_group", "middle_btn_group", "content_group"}},
            {"character", Listed(CHARACTER, 2), {1022, 1025, 1317, 1020}, {"middle_btn_group", "content_group"}},
            {"offer", Listed(SHOP, kSyrup, kPotionShop), {1028}, {"shopgroup", "buy_slider_group"}},
            {"skill", Listed(SKILL, equipped), {1029, 1024}, {"base_data_group", "middle_btn_group", "content_group"}},
            {"potion", Listed(ITEM, 2), {1022, 1029, 1027}, {"item_count_text"}},
            {"piece", Listed(EQUIPMENT, 1), {1022, 1029, 1024, 1025, 1020}, {"base_data_group", "content_group"}},
            {"material", Listed(ITEM, Owned().GetItem(kSprinkles, 1, false)), {1022}, {}},
            {"worn", Listed(EQUIPMENT, worn), {1029, 1025, 1026, 1021}, {"base_data_group", "content_group"}},
            {"piece_offer", Listed(SHOP, 1, kWeaponShop), {1028}, {"shopgroup", "content_group"}},
            {"library", Listed(LIBCARD, 2), {1393, 1392}, {"base_data_group", "middle_btn_group", "content_group"}},
        };
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.name);
            Open(kind.record);
            Play(fmt::format("shot detail_{}_{}.png\nfits", kind.name, language));
            Texts buttons, parts;
            // The table holds text ids and not words, so the labels expected here follow the
            // language under test.
            for (const int id : kind.buttons) buttons.push_back(ExClass::Text(static_cast<MTEXT_NUM>(id)));
            // Active parts are gathered in the order of this list and compared as a sequence, so
            // the parts in the table must keep the same order. An entry such as material, with no
            // parts, says that none of these six may be active.
            for (const char* key : {"item_count_text", "base_data_group", "middle_btn_group", "shopgroup",
                                    "buy_slider_group", "content_group"}) {
                if (Part(key)->IsActive()) parts.push_back(key);
            }
            const bool isNews = kind.record->inventoryType == NEWS;
            EXPECT_EQ(BottomButtons(), buttons);
            EXPECT_EQ(parts, kind.parts);
            // The common top belongs to things the player does not own: it is hidden for news and
            // for a record that carries playerData.
            EXPECT_EQ(Part("commontop")->IsActive(), !isNews && !kind.record->playerData);
            EXPECT_EQ(Part("chat_btn")->IsActive(), !isNews);
            // News indents its text by 20. The card shown next reuses the window, so a margin that
            // was not put back would read 20 here where 0 is expected.
            EXPECT_EQ(Part("main_viewport_content")->Get<Box>()->margin.left, isNews ? 20 : 0);
            Close();
            // An assertion and not an expectation, because with a window still open the next round
            // would read the wrong one.
            ASSERT_FALSE(Windows().IsShowingDetail());
        }

        // A second toque of level 10 serves as material for the worn one. The button reborn_btn is
        // awaited only after a cell is tapped, since choosing a material is what brings it up.
        GivePiece(kToque, 10);
        Windows().ShowRankupWin(Listed(EQUIPMENT, worn)->eqData);
        Play(fmt::format("wait 1\ntap selectitemNew\nawait reborn_btn\nshot detail_rankup_{}.png\nfits", language));
    }
};

TEST_F(DetailWindow, EveryKindHasItsPartsAndButtonsInEnglish) { TourEveryKind("en"); }
TEST_F(DetailWindow, EveryKindHasItsPartsAndButtonsInJapanese) { TourEveryKind("ja"); }

TEST_F(DetailWindow, ASkillLeadsToItsCardAndWindowsCloseByType) {
    EnterYard();
    const int card = GiveCard(2, 4, 3);
    Owned().EquipCard(card, true);
    // While this flag is set, opening a skill shows no window at all. It is static, so it has to
    // be cleared again before the Open that should succeed.
    SkillManager::IsCharging = true;
    Open(Listed(SKILL, card));
    EXPECT_FALSE(Windows().IsShowingDetail());
    SkillManager::IsCharging = false;

    Open(Listed(SKILL, card));
    EXPECT_EQ(TextOf("name_text"), "Jam Dance");
    // Details opens the card's own window over the skill's. The card shows what GiveCard was told,
    // level 4 and three clovers, together with the deck it is in and both of its skills.
    Press("Details");
    Wait(1);
    EXPECT_EQ(LabelsIn(Part("wording")),
              (Texts{"Flan Squire Card [DECK1]", "LV.4", "3", "Active : Jam Dance\nPassive : Ginger Kick II"}));
    // Looking at children 3 and 4 together pins where the row of stars ends.
    EXPECT_TRUE(Part("base_data_star")->Find("3")->IsActive());
    EXPECT_FALSE(Part("base_data_star")->Find("4")->IsActive());
    EXPECT_EQ(LabelsIn(Part("content_group")).front(), "「Jam Dance」");
    // Passive swaps the text in place: the same content group now begins with the other skill's
    // name.
    Press("Passive");
    EXPECT_EQ(LabelsIn(Part("content_group")).front(), "「Ginger Kick II」");

    // The card's window is on top here, with the skill's still beneath it.
    const Ref<Object> top = Windows().LastObject();
    // No item window is open, so closing that type must leave both others alone. Closing SKILL
    // then removes the lower window, and the one on top has to stay the same object.
    Windows().ForceCloseDetail(ITEM);
    Windows().ForceCloseDetail(SKILL);
    Wait(1);
    EXPECT_FALSE(Windows().IsShowingDetail(SKILL));
    EXPECT_EQ(Windows().LastObject(), top);
    // One tap beside the window is enough to leave nothing showing, which also proves that the
    // skill's window is really gone.
    Play("tap 150 20\nwait 1");
    EXPECT_FALSE(Windows().IsShowingDetail());
}

TEST_F(DetailWindow, ATabOpensItAndFollowsWhatIsDoneThere) {
    EnterYard();
    UIManager::Open(&UIManager::OpenEquipMenu);
    Play("await main_box_content/selectitemNew\nwait 1\ntap main_box_content/selectitemNew\nawait detail_box\nwait 1");
    Press("Hot key");
    Play(
        "await hotkeyMenu/slot1\nwait 0.5\nshot hot_key.png\ntap hotkeyMenu/close_btn\ngone hotkeyMenu/slot1\nwait "
        "0.5");
    Press("Sell");
    // The question has to name the piece before it is answered.
    Answer("Apprentice's Toque");
    // A new player's 150 coins and the 60 paid for a toque without clovers make 210. The tab must
    // drop the cell by itself, without being opened again.
    Play("gone main_box_content/selectitemNew 3\nexpect coins == 210");
}

class DetailScreens : public DetailWindow, public testing::WithParamInterface<std::string> {};

TEST_P(DetailScreens, TheHotKeyPopupOverASkillShowsOnlyItsOwnCloseButton) {
    options.language = GetParam();
    EnterYard();
    Owned().EquipCard(GiveCard(2, 4, 3), true);
    UIManager::Open(&UIManager::OpenSkillMenu, true, false);
    Play("await skillEquipContentNew\nwait 1\ntap skillEquipContentNew\nawait detailMenu/chat_btn\nwait 1");
    // Buttons are pressed by their visible label, so the label has to match the language.
    Press(GetParam() == "ja" ? "スロット" : "Hot key");
    Play("await hotkeyMenu/slot1\nwait 0.5\nshot hot_key_over_skill_" + GetParam() + ".png");
    // The window beneath has a close and a chat button of its own. They must vanish under the
    // popup and return with its closing, and the last line shows that the returned close button
    // still works.
    for (const char* button : {"detailMenu/close_btn", "detailMenu/chat_btn"}) EXPECT_FALSE(pilot::IsVisible(button));
    Play("tap hotkeyMenu/close_btn\ngone hotkeyMenu/slot1\nwait 0.5");
    for (const char* button : {"detailMenu/close_btn", "detailMenu/chat_btn"}) EXPECT_TRUE(pilot::IsVisible(button));
    Play("tap detailMenu/close_btn\ngone detailMenu/chat_btn");
}

INSTANTIATE_TEST_SUITE_P(Languages, DetailScreens, testing::Values("en", "ja"));

TEST_F(DetailWindow, TheLibraryWalksAChainAndAlwaysFindsOneOfSeveralNextForms) {
    EnterYard();
    Open(Listed(CHARACTER, 1));
    EXPECT_EQ(BottomButtons(), Texts{"Evolve"});
    EXPECT_NE(TextOf("infotext"), "");
    Close();
    // The same window in view-only mode offers no buttons and leaves the info text empty, though
    // an earlier record had filled it.
    Open(Listed(LIBCARD, kFlanlingCard), /*viewOnly=*/true);
    EXPECT_EQ(TextOf("infotext"), "");
    EXPECT_EQ(BottomButtons(), Texts{});
    Close();

    // Two next forms in one field, separated by a comma. The master row has to change before the
    // record is opened.
    MCard::Get(kFlanlingCard)->rebornToId = "2,3";
    Open(Listed(LIBCARD, kFlanlingCard));
    // One press can show only one of the two forms, so the step is repeated to give both a chance
    // to come up.
    for (int press = 0; press < 12; ++press) {
        // The first of a chain has no previous form, so Next form stands alone. This also proves
        // that the press of Previous form in the round before led back to the start.
        ASSERT_EQ(BottomButtons(), Texts{"Next form"});
        Press("Next form");
        ASSERT_THAT(TextOf("name_text"), Not(HasSubstr("Flanling")));
        Press("Previous form");
    }
}

TEST_F(DetailWindow, TheChatButtonOpensTheCommentsOnWhatIsShown) {
    EnterYard();
    const int card = GiveCard(2);
    Owned().EquipCard(card, true);
    const struct {
        Record record;
        CHAT_TYPE type;
        // Comments are filed under the thing shown and not under the owned row. The same card
        // gives 2 when shown as a card, but its active skill's id when shown as a skill, and a
        // shop offer counts as the item it sells.
        int innerId;
        std::string title;
    } cases[] = {
        {Listed(CARD, card), CHAT_TYPE::CARD, 2, "Flan Squire Card"},
        {Listed(SKILL, card), CHAT_TYPE::SKILL, MCard::Get(2)->activeSkillId, "Jam Dance"},
        {Listed(EQUIPMENT, GivePiece(kToque, 3)), CHAT_TYPE::EQUIPMENT, kToque, "Apprentice's Toque"},
        {Listed(LIBCHAR, 4), CHAT_TYPE::MONSTER, 4, MMonster::Get(4)->name()},
        {Listed(SHOP, kSyrup, kPotionShop), CHAT_TYPE::ITEM, MItem::Get(kSyrup)->id, MItem::Get(kSyrup)->name()},
    };
    for (const auto& c : cases) {
        Open(c.record);
        Tap(Part("chat_btn"));
        Play("await chat_menu 2\ngone lock_menu\nwait 1.5\nshot comments.png");
        const UI_ChatMenu& board = *Object::FindComponents<UI_ChatMenu>().at(0);
        // The three fields are compared as one tuple, so a failure prints them together.
        EXPECT_EQ(std::tie(board.type, board.innerId, board.title), std::tie(c.type, c.innerId, c.title));
        Play("tap chat_menu/close_btn\ngone chat_menu 2");
        Close();
        ASSERT_FALSE(Windows().IsShowingDetail());
    }
}

TEST_F(DetailWindow, NewsShowsItsDateAndRealLineBreaks) {
    EnterYard();
    const Record record = Listed(NEWS, 0);
    MNews& news = *record->newsData;
    news.titleEng = "Fair";
    // The data holds a backslash followed by an n, two characters, which the window must turn into
    // a real line break.
    news.detailEng = "One\\nTwo";
    // A date is month and day without a year: 5-3 is shown as 03/05 behind a four-digit year,
    // which the pattern leaves open.
    news.newsFrom = news.newsTo = "5-3";
    Open(record);
    EXPECT_THAT(TextOf("main_viewport_content"), testing::MatchesRegex("\nFair\n[0-9]{4}/03/05\n\nOne\nTwo"));
    news.newsFrom = news.newsTo = "";
    // The window stays open and is filled again from the same record, after its dates were
    // emptied.
    Windows().ReloadDetail(record);
    Wait(0.5f);
    EXPECT_THAT(TextOf("main_viewport_content"),
                testing::HasSubstr("\n" + DateTime::Now().ToString("yyyy/MM/dd") + "\n"))
        << "a standing item has begun today";
    // Text that fits must not scroll. The forty line breaks below make it taller than the view,
    // and the same scroll view has to become movable again.
    EXPECT_FALSE(Part("content_group")->Get<ScrollView>()->vertical);

    news.detailEng = std::string(40, '\n') + "The end";
    Windows().ReloadDetail(record);
    Wait(0.5f);
    EXPECT_TRUE(Part("content_group")->Get<ScrollView>()->vertical);
}

TEST_F(DetailWindow, LinesBecomeRowsAndAnExtraSkillIsBoughtOrLeadsToTheShop) {
    EnterYard();
    Open(Listed(CARD, 1));
    const auto skill = MPassiveSkill::Get(10005);
    // Set to 5 so that the three hero cards given below fall short and two more are exactly
    // enough.
    skill->price = 5;
    int purchases = 0;
    const auto show = [&] {
        // Rows left by an earlier call are cleared first, so the child count covers one call only.
        const Ref<Object> content = ExClass::Clear(Part("main_viewport_content"));
        // Fields are split at the bars and the first number picks the kind of row. The empty line
        // and the unknown kind 11 give no row, so nine lines become seven children: Rarity is
        // child 5 and Rank child 6.
        CommonMenuHelper::InitContent(
            content,
            {"10|Ten| ", "9|1|10005", "", "11|no|row", "3|STR|20|INT|21", "8|Status Point|50", "4|a|1|b|2",
             "5|Rarity|2", "7|Rank|3"},
            [&] { ++purchases; }, 1);
        Wait(0.1f);
        return content;
    };
    Owned().GetItem(kHeroCard, 3, false);
    const Ref<Object> content = show();
    Play("shot detail_rows.png\nfits");
    EXPECT_EQ(content->ChildCount(), 7);
    EXPECT_EQ(LabelsIn(content->Find("detailContent3_STR_INT/right")), (Texts{"INT", "21", ""}));
    EXPECT_TRUE(content->Find("detailContent8_status"));
    EXPECT_EQ(content->Child(5)->Find("star")->GetAllInChildren<Box>().size(), 3u);
    EXPECT_EQ(LabelsIn(content->Child(6)), (Texts{"Rank", "3"}));
    Play("see (3/5)");
    // With three of five cards the purchase turns into an offer to visit the shop, which is
    // declined here. The callback must not run for it.
    Press("Buy");
    Answer("visit the shop", false);

    Owned().GetItem(kHeroCard, 2, false);
    // The rows are built again after two more cards arrive, and now the price can be paid.
    show();
    Press("Buy");
    Answer("Buy this skill?");
    EXPECT_EQ(Owned().GetExSkillOnSlot(1, 1), 10005);
    // Five cards owned less a price of five leave none, and the callback has run once for the two
    // presses so far.
    EXPECT_EQ(Count(kHeroCard), 0);
    EXPECT_EQ(purchases, 1);
    // The slot is filled now, so a further purchase has to warn that it replaces the skill there.
    Press("Buy");
    Play("see \"It replaces\"");
}

}  // namespace
}  // namespace gf
