#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/ILoadComplete.h"
#include "core/MonoSingleton.h"
#include "data/Records.h"
#include "engine/FreshStart.h"

namespace gf {

class Actor;
class CharacterParameter;
class Monster;
struct CharacterSheets;
struct MDailyBosses;

/// Fills the map with monsters, keeps it filled, and knows them all. They are its object's only children, bodies
/// included.
class MonsterGenerateManager : public MonoSingleton<MonsterGenerateManager>, public ILoadComplete {
public:
    using Monsters = std::vector<Ref<Monster>>;

    /// Sets up the daily boss, the tower's waves or the stage's own monsters.
    Routine Initialize(MAPENUM stage, int stLevel);
    bool IsLoadComplete() override { return loaded; }

    // Both lists are cached until ClearAllCache, so an entry may have died or gone since.
    Monsters GetActiveMonster();
    /// With those that culling has hidden.
    Monsters GetAllMonster();
    void ClearAllCache();
    Ref<Monster> NearestAliveMonster(Ref<Actor> myActor);
    /// The nearest of the living candidates; the earlier one on a tie.
    static Ref<Monster> Nearest(const Monsters& candidates, Vec3 to);
    void StopAllMonster();

    // MonsterStats.cpp
    static void initCharParameter(const MMonster& monData, CharacterParameter& charParameter, int stageLevel,
                                  MAPENUM stage, bool isservent);
    static void initBossParameter(CharacterParameter& charParameter, const MDailyBosses& bossData);
    static void ConvertMonToBoss(Monster& mon, bool skipChangeParam);

    /// Makes none, and never calls back, when the boss is gone before their pictures have loaded.
    void GenBossServent(Ref<Monster> m, int count, std::function<void(Monsters)> callback);

    /// No monster acts until the map is set up.
    static inline bool loaded = false;
    static inline const KeptForGood keptForGood_{[] { loaded = false; }};
    /// Field bosses rolled, less those killed.
    int BossCount = 0;

protected:
    void OnCreate() override { loaded = false; }

private:
    static constexpr int kSpawnRows = 3;

    Routine Init(MAPENUM stage);
    Routine CreateMonX(MAPENUM stage, int level, bool waiteveryCreate);
    Routine CheckMon();
    int monLevel() const;
    std::shared_ptr<MSpawn> GroupToSpawn(std::shared_ptr<MSpawn> group, int level);
    void RollBoss(Monster& monster, const MSpawn& group, int code);

    /// A dressed monster among the children, whose stat block is still blank.
    Ref<Monster> Create(const MMonster& species, const CharacterSheets& sheets, bool aggressive, Monsters& registry);
    static void Release(Monster& monster);
    Monsters Registered(Inactive inactive) const;

    Routine GenBoss();
    Routine GenBossServentIE(Ref<Monster> m, int count, std::function<void(Monsters)> callback);

    // The tower.
    Routine CheckTowerMon();
    const Rows<MMission>& missionList();
    std::shared_ptr<TUserMission> currentMission();
    void LevelUp();
    /// The last wave again once all are cleared.
    std::shared_ptr<MMission> WaveAfter(int cleared);
    std::shared_ptr<MSpawn> InitStageTowerLevel();
    std::shared_ptr<MSpawn> NextSpawn();

    MAPENUM stageId = MAPENUM::PUD_FLD_001;
    int stageLevel = 15;
    std::optional<Monsters> resultList, resultAllMonList;
    /// For the stage's main group and its two others, the monsters made for each spawn code.
    std::array<std::map<int, Monsters>, kSpawnRows> spawnData;
    std::optional<Rows<MMission>> _missionList;
};

}  // namespace gf
