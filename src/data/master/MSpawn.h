#pragma once

#include <array>
#include <string>

#include "core/GlobalEnum.h"
#include "data/Records.h"
#include "engine/base/Fields.h"

namespace gf {

/// A group of monsters that a map keeps alive. A dungeon chains groups to bring stronger ones at deeper levels.
struct MSpawn {
    static constexpr std::string_view kName = "MSpawn";

    /// Takes part only while its count is above 0.
    struct Slot {
        int monsterId = 0, count = 0;
    };

    int id = 0;
    /// The group that takes over at level `maxLv`; 0 at the end of the chain.
    int nextId = 0;
    int maxLv = 0;
    /// Stored as spawn100, spawn100Count up to spawn109, spawn109Count. On a tower floor the last is the boss.
    std::array<Slot, 10> slots;
    int bossRank = 0, monsterRank = 0;
    void Fields(FieldList& list);

    static std::shared_ptr<MSpawn> Get(int id);

    bool isSpawnMonsterId(int monId) const;
    bool isSpawnMonsterElement(ELEMENT_TYPE ele) const;
    int countMonster() const;
    /// The monster a tower floor is known by: its boss in the last slot, else its first monster.
    int leaderId() const;
    /// The name of the leader's monster.
    std::string mon109Name() const;

    std::shared_ptr<MSpawn> MyParentSpawn() const;
    /// The first group of the chain, which may be this one.
    std::shared_ptr<MSpawn> MyRootSpawn() const;

private:
    mutable std::weak_ptr<MSpawn> _myRootSpawn;
};

}  // namespace gf
