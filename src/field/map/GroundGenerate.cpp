/*
 * Builds a stage in a fixed sequence: Load picks the map through LoadStage, which clones the map's
 * template, installs its grid and scatters obstacles, then starts the monsters, waits for the
 * player and at last raises loaded. The steps share state through WarpPoint, Define and MapData,
 * so their order matters: the stage's level and block rate are set before monsters and obstacles
 * read them, and the grid is installed before obstacles mark cells in it.
 */
#include "field/map/GroundGenerate.h"

#include "combat/attack/PlayerAttackManager.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/master/MStage.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/object/Template.h"
#include "features/boss/UI_BossMenu.h"
#include "features/item/UseItemManager.h"
#include "features/quest/RandomQuestManager.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr float kMusicVolume = 0.8f;
constexpr int kHpAfterQuittingDead = 500;
constexpr Vec3 kLean{-45, 0, 0}, kCrownLean{25, 0, 0};
constexpr float kSmallestCrown = 1.5f, kLargestCrown = 2.3f;
/// The cells just inside the border at this column and row never get an obstacle.
constexpr int kGateLine = 7;

std::string TemplateName(MAPENUM map) { return ToLower(EnumName(map)); }

bool CanLoad(MAPENUM map) {
    return MStage::Get(map) && TemplateExists(GroundGenerate::kTemplateFolder + TemplateName(map));
}

/// Another player's record can name a map that this version lacks.
MAPENUM LoadableMap(MAPENUM wanted, const PlayingDataSave& save) {
    if (CanLoad(wanted)) return wanted;
    LogError("There is no map " + EnumName(wanted));
    // The spawn point and the override were meant for the map that was refused, so they are
    // replaced along with it. The town is not checked, so it must have both a stage row and a
    // template.
    WarpPoint::NextMap = CanLoad(save.saveMap) ? save.saveMap : MAPENUM::PUD_TOWN_1001;
    WarpPoint::NextSpawnPoint = "main";
    WarpPoint::OverrideWarpPoint.reset();
    return *WarpPoint::NextMap;
}

const Object& AnyOf(const std::vector<Ref<Object>>& objects) {
    return *objects.at(GameRandom().Range(0, static_cast<int>(objects.size())));
}

// Parts of one obstacle stack in the order they are found: with a row order of 500, "down" gets
// 499, the first "img" or "fade" part 500 and the next 501. Other parts keep their order.
void SortOnRow(const Object& obstacle, int y) {
    const int rowOrder = MapData::RowOrder(Define::MAPSIZE, y);
    int raised = 0;
    for (const Ref<SpriteRenderer>& renderer : obstacle.GetAllInChildren<SpriteRenderer>()) {
        const std::string& name = renderer->object().name();
        if (name == "down") {
            renderer->sortingOrder = rowOrder - 1;
        } else if (name == "img" || name.starts_with("fade")) {
            renderer->layer = DrawLayer::movingobj;
            renderer->sortingOrder = rowOrder + raised++;
        }
    }
}

}  // namespace

Routine GroundGenerate::Load() {
    loaded = false;
    PlayingDataSave& save = PlayingDataSaveManager::Instance()->pData;
    co_await LoadStage(save.NextMap());
    // LoadStage has just set both stageData and NextMapLv: a stage level of 30 with a dugeonLvPlus
    // of 5 starts the monsters at 35.
    co_await MonsterGenerateManager::Instance()->Initialize(stageData->Map(), WarpPoint::NextMapLv + save.dugeonLvPlus);
    co_await WaitUntil(
        [] { return !PlayerGenerateManager::Instance()->IsCreatingPlayer && GameMainController::ReadyPlayer(); });
    WarpPoint::NextMap.reset();
    if (const Ref<Player> player = GameMainController::ReadyPlayer(); player->charparam()->IsDead()) {
        player->playerAtkManager()->Revive(-kHpAfterQuittingDead);
        UseItemManager::Instance()->WarpToAny(save.saveMap, "main");
    }
    loaded = true;
    if (const auto hud = SubMenuManager::Instance()) hud->ShowStageName();
}

Routine GroundGenerate::LoadStage(MAPENUM map) {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    map = LoadableMap(map, saves->pData);
    // A boss fight or an arena is not recorded as the last map, so the save keeps the one that was
    // recorded earlier.
    if (!UI_BossMenu::bossData && !ExClass::IsArena(map)) {
        saves->pData.SetLastMap(map);
        saves->Save();
    }
    stageData = MStage::Get(map);
    co_await Sound::Instance()->PlayBgm(static_cast<BGM>(stageData->bgmId), kMusicVolume);
    Sound::Instance()->FadeInBgm();
    WarpPoint::NextMapLv = stageData->stageLv;
    Define::BLOCKRATE = stageData->blockRate;
    GenerateMap(TemplateName(map));
    if (stageData->weather.empty()) {
        ParticleHelper::Instance()->ForgetWeather();
    } else {
        ParticleHelper::Instance()->ShowWeather(stageData->weather);
    }
    PlaceObstacles();
}

void GroundGenerate::GenerateMap(const std::string& map_name) {
    const Ref<Object> copy = LoadTemplate(kTemplateFolder + map_name)->Clone(object());
    MapData::Instance()->Install(copy->Get<Map>());
    RandomQuestManager::BeenToMapProcess(MapData::Instance()->CurrentMap->currentMap);
    copy->SetName("stageobj");
    lean.Clear();
    // Survey, called by GenMap, reads the warps' positions as cells, so the map must be at the
    // origin first.
    copy->SetPosition(Vec3(0));
    GenMap();
}

void GroundGenerate::GenMap() { MapData::Instance()->Survey(); }

void GroundGenerate::PlaceObstacles() {
    std::vector<Ref<Object>> obstacles, trees;
    // A name with "tree" in it goes into both lists, so that template serves the forced trees and
    // the random scatter. Empty names, as in "a,,b", and names without a template are skipped.
    for (const std::string& name : Split(stageData->objRef, ',')) {
        if (name.empty() || !TemplateExists(kTemplateFolder + name)) continue;
        const Ref<Object> obstacle = LoadTemplate(kTemplateFolder + name);
        if (obstacle) obstacles.push_back(obstacle);
        if (obstacle && Contains(name, "tree")) trees.push_back(obstacle);
    }
    // Forced trees do not depend on the block rate, and they mark their cells blocked before the
    // scatter begins.
    if (!trees.empty()) CreateForceObstract(trees);
    if (obstacles.empty()) return;
    for (int y = 0; y < Define::MAPSIZE; ++y) {
        for (int x = 0; x < Define::MAPSIZE; ++x) CreateObstract(x, y, AnyOf(obstacles));
    }
}

void GroundGenerate::CreateForceObstract(const std::vector<Ref<Object>>& trees) {
    for (const ForceTreeData& tree : MapData::Instance()->CurrentMap->treeData)
        GenBlockCore(tree.posi[0], tree.posi[1], AnyOf(trees));
}

void GroundGenerate::CreateObstract(int x, int y, const Object& obstacle) {
    if (!CheckNoCreateBlock(x, y)) GenBlockCore(x, y, obstacle);
}

// True keeps the cell clear. The border is excluded, and so are four cells just inside it: on a
// map of 50 they are (7, 1), (7, 48), (1, 7) and (48, 7).
bool GroundGenerate::CheckNoCreateBlock(int x, int y) const {
    if (!MapData::Instance()->IsCreateAble(x, y) || Define::BLOCKRATE == 0) return true;
    if (!ExClass::CheckPercent(Define::BLOCKRATE)) return true;
    const int last = Define::MAPSIZE - 1;
    if (x == 0 || y == 0 || x == last || y == last) return true;
    return (x == kGateLine && (y == 1 || y == last - 1)) || (y == kGateLine && (x == 1 || x == last - 1));
}

void GroundGenerate::GenBlockCore(int x, int y, const Object& obstacle) {
    MapData& cells = *MapData::Instance();
    // The scatter stays inside the map, but nothing here bounds the stored tree cells, and the
    // grid's own access does not check.
    if (!cells.IsOutOfMap(x, y)) cells.mapdatablock(x, y) = IntGrid::kBlocked;
    const Ref<Object> copy = AnyOf(obstacle.Children()).Clone(object());
    copy->SetPosition({x, y, kObstacleDepth});
    if (is3d) {
        copy->Rotate(kLean);
        if (const Ref<Object> top = copy->Find("top")) {
            const float size = GameRandom().Range(kSmallestCrown, kLargestCrown);
            top->SetLocalScale({size, size, 1});
            top->Rotate(kCrownLean);
        }
        // The lean is handed over as a positive 45 although the rotation is -45; the crown's 25
        // turns part of it back.
        lean.Add(*copy, -kLean.x, kCrownLean.x);
    }
    SortOnRow(*copy, y);
    // An obstacle stays where it is put, so what it hands to the draw list is kept from frame to frame.
    for (const Ref<SpriteRenderer>& renderer : copy->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        renderer->perspective = is3d;
        renderer->SetStill(true);
    }
}

}  // namespace gf
