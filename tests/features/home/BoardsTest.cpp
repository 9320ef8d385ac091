/*
 * Checks two boards reached from the home screens, the login bonus and the world map. The first
 * test moves the trusted internet time by hand and lets GiftSys look for gifts, so days pass
 * without waiting. The second compares the icons drawn on the map with the root maps worked out
 * from the enum, then follows one icon from marked to unmarked.
 */
#include <set>

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/gift/DbHelperGift.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasGroup.h"
#include "features/home/HomeTest.h"
#include "features/worldmap/WorldMapIcon.h"
#include "online/InternetStatus.h"
#include "rules/GiftSys.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

TEST_F(HomeTest, TheDailyGiftArrivesOnceADayAndOpensTheLoginBoard) {
    EnterYard();
    const auto gifts = [] { return DbHelperGift::Instance()->GetTUserGiftList().size(); };
    const auto comeBackAt = [this](const char* time) {
        // The time comes first, because CheckGift has to judge by the new day. The second of
        // waiting leaves room for the board to open.
        InternetStatus::Instance()->Trust(*DateTime::Parse(time));
        GiftSys::Instance()->CheckGift();
        Wait(1);
    };
    const size_t first = gifts();
    // Still the day the game began on, so nothing may arrive.
    comeBackAt("2027-01-05 13:00:00");
    EXPECT_EQ(gifts(), first);
    EXPECT_FALSE(Shown("login_bonus_menu"));

    comeBackAt("2027-01-06 12:30:00");  // A Wednesday.
    EXPECT_EQ(gifts(), first + 2);
    ASSERT_TRUE(Shown("login_bonus_menu"));
    Hub().ShowLoginBonus();  // Opened over itself, it lists nothing twice.
    Wait(0.5f);
    const auto alphas = [](const char* list) {
        std::vector<float> found;
        for (const auto& row : Below(list)->Children()) found.push_back(row->Get<CanvasGroup>()->alpha);
        return found;
    };
    // ElementsAre fixes the number of rows as well, so a list filled twice would fail here.
    EXPECT_THAT(alphas("login_bonus_menu/content_group"), testing::ElementsAre(0.3f, 0.3f, 1));
    EXPECT_THAT(alphas("login_bonus_menu/bonus_content_group"), testing::ElementsAre(1, 0.2f, 0.2f));
    EXPECT_EQ(TextOf("login_bonus_menu/itemcount_text"), "x3");
    EXPECT_FALSE(Below("login_bonus_menu/content_group")->Child(2)->FindBelow("itemcount_group")->IsActive());

    // The first tap leaves the board open; the second closes it and lets the news of the gift
    // through.
    Play("tap 150 520\nwait 2");
    ASSERT_TRUE(Shown("login_bonus_menu"));
    Play("tap 150 520\ngone login_bonus_menu 5\nsee \"Daily treat\" 5");
}

TEST_F(HomeTest, TheWorldMapHasEveryRootMapAndMarksTheOneAboveADungeon) {
    // A dungeon has no icon of its own, so the arrow must point to the map above it.
    Enter(MAPENUM::DUN_2001_03);
    Hub().ShowWorldMap();
    Wait(1);
    std::set<MAPENUM> roots, drawn;
    // Many maps share a root, and the set keeps each root once. Comparing both sets finds a
    // missing icon as well as a surplus one.
    for (const MAPENUM map : EnumValues<MAPENUM>()) roots.insert(ExClass::GetRootMap(map));
    for (const auto& icon : Below("worldmap_menu")->GetAllInChildren<WorldMapIcon>()) drawn.insert(icon->map);
    EXPECT_EQ(drawn, roots);

    const Ref<Object> entrance = Below("PUD_FLD_003");
    EXPECT_EQ(entrance->localScale().x, 1.7f);
    EXPECT_LT(glm::distance(Below("worldmap_menu/arrow")->position(), entrance->position()), 6);
    EXPECT_TRUE(entrance->Find("boss"));
    EXPECT_EQ(TextOf("PUD_FLD_003/lv_text"), "lv7");
    EXPECT_FALSE(Shown("PUD_FLD_003/map_text"));
    Play("tap swap_info\nwait 0.5");
    EXPECT_TRUE(Shown("PUD_FLD_003/map_text"));
    EXPECT_FALSE(Shown("PUD_FLD_003/lv_text"));

    Play("tap 150 525\ngone worldmap_menu 2");
    // Closing the map takes the enlargement back, so the mark doesn't stay on a map the character
    // has left.
    EXPECT_EQ(entrance->localScale().x, 1);
    EXPECT_EQ(entrance->Get<CanvasGroup>()->alpha, 0.7f);
}

}  // namespace

}  // namespace gf
