// The helpers that read the master tables.
#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MStage.h"
#include "data/player/EquipmentData.h"

namespace gf::ExClass {
namespace {

// A map without a stage row gives NONE, so every type test below answers false for it.
MAP_TYPE TypeOf(MAPENUM map) {
    const auto stage = MStage::Get(map);
    return stage ? stage->MapType() : MAP_TYPE::NONE;
}

}  // namespace

std::string Text(MTEXT_NUM val) { return DbHelperMaster::Instance()->GetText(val); }

bool IsInTown(MAPENUM map) { return TypeOf(map) == MAP_TYPE::TOWN; }
bool IsInnerTown(MAPENUM map) { return TypeOf(map) == MAP_TYPE::INNER_TOWN; }
bool IsInTownOrInnerTown(MAPENUM map) { return IsInTown(map) || IsInnerTown(map); }
bool IsDungeonEntrance(MAPENUM map) { return TypeOf(map) == MAP_TYPE::FIELD_DUNGEON; }
bool IsDungeon(MAPENUM map) { return TypeOf(map) == MAP_TYPE::DUNGEON; }
bool IsBoss(MAPENUM map) { return TypeOf(map) == MAP_TYPE::BOSS; }
bool IsArena(MAPENUM map) { return TypeOf(map) == MAP_TYPE::TOWER; }
// Goes by the map's id, not by its stage row, so the row's type has no say here.
bool IsTutorialMap(MAPENUM map) { return map == MAPENUM::TRN_052; }

// Works by exclusion: fields, dungeons and their entrances count, and so does a map without a
// stage row, because no test excludes it.
bool IsCountKillMonster(MAPENUM map) {
    return !IsArena(map) && !IsBoss(map) && !IsInTownOrInnerTown(map) && !IsTutorialMap(map);
}

MAPENUM GetRootMap(MAPENUM map) {
    const auto stage = MStage::Get(map);
    // A root of 0 means the map is its own root. Only one step is taken; the root's own root is
    // not followed.
    return stage && stage->rootMap != 0 ? static_cast<MAPENUM>(stage->rootMap) : map;
}

std::shared_ptr<EquipmentData> ToEquipmentData(std::shared_ptr<MEquipment> val) {
    // Makes a new object on each call, so two views of one row are not equal as pointers. The
    // master row is shared with the caller, not copied.
    auto view = std::make_shared<EquipmentData>();
    view->equipment = std::move(val);
    return view;
}

}  // namespace gf::ExClass
