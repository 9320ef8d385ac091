/*
 * Puts the hero at the warps of running maps and checks which map follows, what becomes of the
 * saved depth bonus and what keeps a warp shut. Each test enters a map, sets the state in
 * question, places the hero and lets a played script wait for the arrival.
 */
#include "data/save/PlayingDataSave.h"
#include "data/sheets/MDailyBosses.h"
#include "features/boss/UI_BossMenu.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"
#include "rules/boost/Products.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

class WarpTest : public FieldTest {
protected:
    static Object& Stage() { return MapData::Instance()->CurrentMap->object(); }

    /// That far below the warp.
    static void StandBy(const std::string& warp, float distance) {
        const Vec3 place = Stage().Find("warp/" + warp)->position();
        Hero().object().SetPosition(place - Vec3(0, distance, 0));
    }

    void ExpectArrivalOn(int map) { Play(fmt::format("expect map == {} 5\ngone shutter_menu", map)); }
};

TEST_F(WarpTest, StairsDeepenTheDungeonAndLeavingItForgetsTheDepth) {
    Enter(MAPENUM::DUN_2001_01);
    Saved().dugeonLvPlus = 4;
    // At 1.6 below the warp nothing happens and at 1.4 it works, so its reach ends between the
    // two.
    StandBy("down", 1.6f);
    Play("wait 1.5\nexpect map == 200101");
    StandBy("down", 1.4f);
    ExpectArrivalOn(200102);
    EXPECT_EQ(Saved().dugeonLvPlus, 6);
    EXPECT_EQ(Hero().object().position(), Stage().Find("warp/up/spawn")->position());

    // The saved 6 and a change of -10 would make -4; the expected 0 shows that the depth stops at
    // zero.
    Stage().Find("warp/up")->Get<WarpPoint>()->plusMonLevel = -10;
    StandBy("up", 0);
    ExpectArrivalOn(200101);
    EXPECT_EQ(Saved().dugeonLvPlus, 0);

    Saved().dugeonLvPlus = 9;
    StandBy("up", 0);
    ExpectArrivalOn(3);
    EXPECT_EQ(Saved().dugeonLvPlus, 0);
}

TEST_F(WarpTest, AutomaticAttackingShutsWarpsOutsideTownsAndSoDoesABossBattle) {
    Enter(MAPENUM::PUD_TOWN_1001);
    UI_BossMenu::bossData = std::make_shared<MDailyBosses>();
    StandBy("btm", 0);
    Play("wait 1.5\nexpect map == 1001");
    UI_BossMenu::bossData = nullptr;

    // The hero still stands on the town's warp and gets through with automatic attacking on; it is
    // on map 1 that the same flag holds him.
    ProductAutoAtk::Instance()->isActive = true;
    ExpectArrivalOn(1);
    StandBy("top", 0);
    Play("await quick_detail_menu 1\nwait 0.7\nexpect map == 1");
    ProductAutoAtk::Instance()->isActive = false;
    StandBy("top", 0);
    ExpectArrivalOn(1001);
}

}  // namespace
}  // namespace gf
