/*
 * Sets up fights whose outcome does not hang on luck. EnterRing rewrites the yard's stage data,
 * enters, rigs the random source and only then places the monsters; EnterDummies starts from its
 * result and changes just their stats.
 */
#include "support/FightTest.h"

#include <fmt/format.h>

#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterMovementController.h"
#include "data/master/MSpawn.h"
#include "data/master/MStage.h"
#include "data/player/SkillData.h"
#include "engine/base/Random.h"
#include "rules/bonus/EquipSkillData.h"

namespace gf {

FightTest::~FightTest() { GameRandom().Rig({}); }

std::vector<Ref<Monster>> FightTest::EnterRing(const std::vector<Cell>& cells, int species) {
    ReachLobby();
    MStage& yard = *MStage::Get(MAPENUM::PUD_TOWN_1001);
    yard.mapType = static_cast<int>(MAP_TYPE::FIELD);
    yard.spawnId = MStage::Get(MAPENUM::PUD_FLD_001)->spawnId;
    // A single slot holds the whole ring: three cells give that species with a count of 3. The
    // spawn is reached through the id borrowed just above, so that must be set first.
    yard.GetSpawn()->slots = {MSpawn::Slot{species, static_cast<int>(cells.size())}};
    EnterYard();
    // A roll between 0 and 100 gives 50. Rigged after EnterYard, so the entry itself still rolls
    // freely.
    GameRandom().Rig([](double low, double high) { return (low + high) / 2; });

    const std::vector<Ref<Monster>> monsters = Monsters();
    for (size_t i = 0; i < cells.size(); ++i) {
        // Monsters() also returns inactive ones, so each is switched on before it is moved. at()
        // throws if fewer monsters were made than cells asked for.
        monsters.at(i)->object().SetActive(true);
        monsters[i]->movementController()->Teleport(cells[i].x, cells[i].y);
        monsters[i]->movementController()->StopMonster();
    }
    return monsters;
}

std::vector<Ref<Monster>> FightTest::EnterDummies(const std::vector<Cell>& cells) {
    const std::vector<Ref<Monster>> dummies = EnterRing(cells);
    for (const Ref<Monster>& dummy : dummies) {
        CharacterParameter& stats = *dummy->charparam();
        // Both values are set alike because Lost() measures the gap between them.
        stats.SetMaxHp(stats.hp = kDummyHp);
        // No distance is negative, so no target is ever within this range.
        stats.attackRange = -1;
        dummy->movementController()->speed = 0;
    }
    return dummies;
}

void FightTest::Tap(Ref<Monster> monster) {
    const Cell cell = CellAt(monster->object().position());
    Play(fmt::format("tapcell {} {}", cell.x, cell.y));
}

MonsterGenerateManager& FightTest::Spawner() { return *MonsterGenerateManager::Instance(); }

std::vector<Ref<Monster>> FightTest::Monsters() {
    return Spawner().object().GetAllInChildren<Monster>(Inactive::Include);
}

void FightTest::GivePassive(PASSIVE_TYPE type, float value) {
    Hero().eqSkillData->AllPassiveData->passiveSkill->SetValue(type, value);
}

}  // namespace gf
