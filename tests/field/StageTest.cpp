/*
 * Builds stages from map data, without characters or monsters, and checks the block grid, the
 * spawn points, the NPCs and the map remembered in the save. Load replaces the stage of the call
 * before and runs the loading routine to its end, so MapData and the static fields of WarpPoint
 * can be read right after it. Both are shared state and describe the stage loaded last.
 */
#include "data/save/PlayingDataSaveManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "field/map/GroundGenerate.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"
#include "field/npc/NPC.h"
#include "field/npc/NPCGenerator.h"
#include "support/AssetServices.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

class StageTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        MakeLaunchObjectWithAssets()->Add<PlayingDataSaveManager>();
        Save().EffOn = false;
    }

    static PlayingDataSave& Save() { return PlayingDataSaveManager::Instance()->pData; }

    /// The stage alone, without characters or monsters.
    Object& Load(MAPENUM map) {
        // The old stage goes at once, before the new one is made, so that the two never exist side
        // by side.
        if (stage_) stage_->DestroyNow();
        stage_ = Object::Create("stage");
        const Ref<GroundGenerate> generator = stage_->Add<GroundGenerate>();
        // Disabled, the generator leaves the loading to the next line, which has it finished by
        // the time Load returns.
        generator->SetEnabled(false);
        RunToEnd(generator->LoadStage(map));
        return *stage_;
    }

private:
    Ref<Object> stage_;
};

TEST_F(StageTest, EveryMapLoadsWithFreeSpawnsAndItsNpcs) {
    for (const MAPENUM id : EnumValues<MAPENUM>()) {
        SCOPED_TRACE(EnumName(id));
        const Object& stage = Load(id);
        RunFrames(3);
        const MapData& map = *MapData::Instance();
        ASSERT_EQ(map.CurrentMap->currentMap, id);
        EXPECT_TRUE(stage.Find("stageobj/warp/main"));
        for (const Ref<WarpPoint>& warp : stage.GetAllInChildren<WarpPoint>()) {
            const Cell spawn = warp->spawnPoint->position();
            EXPECT_FALSE(map.IsBlock(spawn.x, spawn.y)) << warp->object().name();
        }
        EXPECT_EQ(stage.GetAllInChildren<NPC>().size(), stage.GetAllInChildren<NPCGenerator>().size());
    }
}

TEST_F(StageTest, ObstaclesSpareTheBorderAndSpawnCellsAndStayOutOfThePathGrid) {
    SetTable("MStages", "id,objRef,blockRate,stageLv\n1,\"missing,pud_tree\",100,7");
    Resources::Provide("RuntimePrefabs/Map/pud_fld_001.yaml", R"(Map:
  mapSize: 5
  currentMap: PUD_FLD_001
  mapSerializeData: [".....", ".3...", ".+...", ".....", "....."]
  treeData: [{posi: [0, 4]}])");
    // Taking the lowest value at each draw makes the random placement repeatable. The rig is
    // lifted right after the load, so that later draws are random again.
    GameRandom().Rig([](double low, double) { return low; });
    const Object& stage = Load(MAPENUM::PUD_FLD_001);
    GameRandom().Rig({});

    const MapData& map = *MapData::Instance();
    // The planted tree blocks [0][4], and at a blockRate of 100 obstacles fill the free cells of
    // the inner 3 by 3. The rest of the border stays open, and the authored cells 3 and + keep
    // their marks.
    EXPECT_EQ(FromValue<std::vector<std::string>>(ToValue(map.mapdatablock)),
              (std::vector<std::string>{"....#", ".3##.", ".+##.", ".###.", "....."}));
    // Cell [2][2] holds an obstacle, for which the path grid has 0.
    EXPECT_EQ(map.currentAStarMapData[2][2], 0);
    EXPECT_EQ(WarpPoint::NextMapLv, 7);
    const Ref<Object> tree = stage.Child(1);
    const auto order = [&](const char* path) { return tree->Find(path)->Get<SpriteRenderer>()->sortingOrder; };
    EXPECT_EQ(std::tuple(order("down"), order("img"), order("top/fade")), std::tuple(3, 4, 5));
}

TEST_F(StageTest, OnlyAMapThatCanBeReturnedToBecomesTheLastMap) {
    Load(MAPENUM::PUD_FLD_002);
    Load(MAPENUM::PUD_TOWER_062);
    EXPECT_EQ(Save().lastMap(), MAPENUM::PUD_FLD_002);

    Save().saveMap = MAPENUM::COF_TOWN_1002;
    WarpPoint::OverrideWarpPoint = Vec2(90, 90);
    // 777 is no map, so the load falls back to the saved one. What was meant for the failed map
    // must not carry over: the spawn point becomes main and the override is cleared.
    Load(static_cast<MAPENUM>(777));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("There is no map 777"));
    EXPECT_EQ(MapData::Instance()->CurrentMap->currentMap, MAPENUM::COF_TOWN_1002);
    EXPECT_EQ(Save().lastMap(), MAPENUM::COF_TOWN_1002);
    EXPECT_EQ(WarpPoint::NextSpawnPoint, "main");
    EXPECT_FALSE(WarpPoint::OverrideWarpPoint);
}

}  // namespace
}  // namespace gf
