/*
 * Takes a test from a new game to a chosen spot on the field, by running pilot scripts and then
 * waiting on the game's own state. Both ways of entering pass through ReachLobby first, so a test
 * can call it earlier itself and prepare the save before the field loads. EnterYard puts a
 * generated map in place of the town's template file and then enters by the normal route; the
 * destructor puts the file back.
 */
#include "support/FieldTest.h"

#include <fmt/format.h>

#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/object/Template.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "field/map/IntGrid.h"
#include "field/map/WarpPoint.h"
#include "field/movement/MovementController.h"
#include "rules/GiftSys.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr int kTutorialFinished = 13;
constexpr int kYardSize = 30;
/// The yard stands in for the first town.
constexpr const char* kTownTemplate = "RuntimePrefabs/Map/pud_town_1001";

// Doubled braces come out of fmt as single ones. The two empty pairs take the side of the map and
// then the grid as JSON.
constexpr const char* kYard = R"(
Map: {{currentMap: PUD_TOWN_1001, mapSize: {}, mapSerializeData: {}}}
ObjectPart: {{allBelow: false, parts: [warp]}}
children:
  ground: {{tag: ground, Collider: {{size: 200}}}}
  warp:
    ObjectPart: {{allBelow: false, parts: [main]}}
    children:
      main: {{include: shared/map/arrival, position: [15, 15]}}
)";

}  // namespace

void FieldTest::ReachLobby() {
    // The flag is set before the script runs, so a second call returns at once even if the first
    // one threw.
    if (std::exchange(started_, true)) return;
    Play("include steps/lobby.play");
    Saved().trainingStep = kTutorialFinished;
    GiftSys::Instance()->CheckGift();  // Made on the field, this check would open the login board over it.
}

void FieldTest::Enter(MAPENUM map, const std::string& spawn) {
    ReachLobby();
    // Kept to tell the old field from the new one: the wait below needs this reference to turn
    // false, which on a warp happens once the old controller is gone.
    const Ref<GameMainController> before = GameMainController::Instance();
    if (before) {
        UseItemManager::Instance()->WarpToAny(map, spawn);
    } else {
        // Both must be set before the tap, which is what sets off for the field.
        WarpPoint::NextMap = map;
        WarpPoint::NextSpawnPoint = spawn;
        Play("tap " + startButton);
    }
    PlayUntil([&] { return !before && GameMainController::ReadyPlayer() && !UIManager::Instance()->IsOnGui(); });
}

void FieldTest::EnterYard(const std::vector<Cell>& blocked) {
    ReachLobby();
    IntGrid grid(kYardSize, kYardSize);
    for (int x = 0; x < kYardSize; ++x) {
        for (int y = 0; y < kYardSize; ++y) grid(x, y) = IntGrid::kKeptClear;
    }
    // Blocked cells are written after the fill, which would otherwise clear them. Coordinates run
    // from 0 to 29.
    for (const Cell& cell : blocked) grid(cell.x, cell.y) = IntGrid::kBlocked;
    const std::string file = kTownTemplate + std::string(".yaml");
    // Only the first call keeps the file. By a second call the yard is already in its place, and
    // the real town would be lost.
    if (!town_) town_ = Resources::ReadBytes(file);
    Resources::Provide(file, fmt::format(fmt::runtime(kYard), kYardSize, ToJson(grid)));
    ForgetTemplate(kTownTemplate);  // Templates are read once in a process, and another test may have walked the town.
    Enter(MAPENUM::PUD_TOWN_1001);
}

FieldTest::~FieldTest() {
    if (!town_) return;
    Resources::Provide(kTownTemplate + std::string(".yaml"), std::move(*town_));
    ForgetTemplate(kTownTemplate);
}

PlayingDataSave& FieldTest::Saved() { return PlayingDataSaveManager::Instance()->pData; }

DbHelperPlayer& FieldTest::Owned() { return *DbHelperPlayer::Instance(); }

// Dereferences the ready player, so call it only after Enter, whose wait ends once there is one.
Player& FieldTest::Hero() { return *GameMainController::ReadyPlayer(); }

void FieldTest::WalkTo(Cell cell) {
    // The map's name holds the taps beneath it, just below the main character, for its moment on arrival.
    Play(fmt::format("gone stage_name_menu/main_box 5\ntapcell {} {}\nwait 0.3", cell.x, cell.y));
    // The script's pause of 0.3 comes first because isMoving could still be false right after the
    // tap, which would end this wait before the walk began.
    PlayUntil([] { return !Hero().movementController()->isMoving; });
}

}  // namespace gf
