#pragma once

#include "combat/monster/Monster.h"
#include "field/actor/Player.h"
#include "rules/CharacterParameter.h"
#include "support/FieldTest.h"

namespace gf {

class MonsterGenerateManager;

/// Fights in the bare yard, where every roll comes out in the middle of its range: blows land, none is critical, a
/// chance above 50 succeeds and one below fails.
class FightTest : public FieldTest {
protected:
    static constexpr int kWhiplet = 4, kAngryMeringue = 6;
    static constexpr float kDummyHp = 1'000'000;

    ~FightTest() override;

    /// Makes the yard a field with a monster of that species on each cell, and gives them in that order.
    std::vector<Ref<Monster>> EnterRing(const std::vector<Cell>& cells, int species = kWhiplet);
    /// The same with monsters that stand still, never hit back and have kDummyHp.
    std::vector<Ref<Monster>> EnterDummies(const std::vector<Cell>& cells);
    void Tap(Ref<Monster> monster);

    static MonsterGenerateManager& Spawner();
    static std::vector<Ref<Monster>> Monsters();
    static float Lost(Ref<Actor> actor) { return actor->charparam()->maxHp() - actor->charparam()->hp; }
    /// Until the main character is next reloaded.
    static void GivePassive(PASSIVE_TYPE type, float value);
};

}  // namespace gf
