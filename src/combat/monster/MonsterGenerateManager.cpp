/*
 * Fills a stage with monsters in one of three ways: a single daily boss, the tower's waves, or the
 * stage's own spawn groups. A monster is created blank, given its stats, placed, perhaps turned
 * into a boss and then released, and later steps read or overwrite what earlier ones left. In the
 * tower and on ordinary stages an endless routine then watches the number of children and calls
 * CreateMonX again, which makes only what is absent. The registry by spawn code serves both that
 * top-up and the cached lists.
 */
#include "combat/monster/MonsterGenerateManager.h"

#include "combat/attack/MonsterAttackManager.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterMovementController.h"
#include "combat/monster/MonsterVisionManager.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MMission.h"
#include "data/master/MMonster.h"
#include "data/master/MSpawn.h"
#include "data/master/MStage.h"
#include "data/player/DbHelperPlayer2.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/base/Format.h"
#include "features/boss/UI_BossMenu.h"
#include "field/map/MapData.h"
#include "field/registry/InputCharacter.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/overhead/ObjectInfo.h"
#include "rules/CharacterParameter.h"
#include "ui/effect/WindowsManager.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

// Ten spawn codes, each with its own slot and place on the map: code 103 reads slots[3]. The last
// one is the boss's, both in the tower and for the daily boss.
constexpr int kFirstCode = 100, kBossCode = 109;
/// From a species' move speed to its walking speed.
constexpr float baseMoveSpeed = 7.5f;
constexpr float kRefillSeconds = 20, kWaveCheckSeconds = 1, kSecondsBetweenSpawns = 0.1f;
constexpr float kPanelHeight = 1.6f;
constexpr float kServantScale = 0.5f;
/// Past the top floor, the last wave comes again this many levels higher for each floor of the tower.
constexpr int kEncoreLevelsPerFloor = 100;

void SetScale(Monster& monster, float size) { monster.charGroup()->SetLocalScale({size, size, 1}); }

void PlaceOn(Monster& monster, int code) {
    monster.object().SetPosition(Vec3(MapData::Instance()->GetSpawnPoint(code), 0));
}

// The text is built once from the stat block, so the level and the HP must be final by now.
void AddPanel(Monster& monster) {
    CharacterParameter& stats = *monster.charparam();
    const Ref<ObjectInfo> panel = monster.object().Add<ObjectInfo>();
    panel->height = kPanelHeight;
    panel->showHp = panel->showSp = panel->showName = false;
    panel->text = Format("{0} {1} {2}", stats.lv, stats.GetBaseMonsterData()->name(), stats.maxHp());
}

}  // namespace

Routine MonsterGenerateManager::Initialize(MAPENUM stage, int stLevel) {
    stageLevel = stLevel;
    stageId = stage;
    co_await Init(stage);
}

Routine MonsterGenerateManager::Init(MAPENUM stage) {
    loaded = false;
    spawnData = {};
    BossCount = 0;
    if (UI_BossMenu::bossData) {
        co_await GenBoss();
    } else {
        const bool tower = ExClass::IsArena(stage);
        // CreateMonX takes the level by value, so the tower's level has to be worked out before
        // that call.
        if (tower) InitStageTowerLevel();
        co_await CreateMonX(stage, stageLevel, false);
        // Started only after the first fill: the tower's watcher takes an empty map for a cleared
        // wave and would raise the progress at once.
        StartRoutine(tower ? CheckTowerMon() : CheckMon());
    }
    ClearAllCache();  // Automatic targeting may have asked while the map was half filled.
    co_await NextFrame();
    loaded = true;
}

// Multiplies how many monsters a slot gets, not their level. The tower's waves keep their listed
// size.
int MonsterGenerateManager::monLevel() const {
    return PlayingDataSaveManager::Instance()->pData.MonX2 && !ExClass::IsArena(stageId) ? 2 : 1;
}

// In the tower a row's own group only shows that the row is in use, and the current wave takes its
// place. In a dungeon the chain is followed to the first group whose maxLv lies above the level:
// with limits of 20, 30 and 40, level 30 ends at the third. The last group serves all levels
// beyond.
std::shared_ptr<MSpawn> MonsterGenerateManager::GroupToSpawn(std::shared_ptr<MSpawn> group, int level) {
    if (group && ExClass::IsArena(stageId)) return NextSpawn();
    if (ExClass::IsDungeon(stageId)) {
        while (group && group->nextId != 0 && level >= group->maxLv) group = MSpawn::Get(group->nextId);
    }
    return group;
}

Routine MonsterGenerateManager::CreateMonX(MAPENUM stage, int level, bool waiteveryCreate) {
    co_await WaitUntil([] { return Define::MAPSIZE > 0; });
    const bool tower = ExClass::IsArena(stage);
    const std::shared_ptr<MStage> row = MStage::Get(stage);
    const std::array<std::shared_ptr<MSpawn>, kSpawnRows> groups = {row->GetSpawn(), row->GetSpawnSub1(),
                                                                    row->GetSpawnSub2()};
    int total = 0;
    for (int r = 0; r < kSpawnRows; ++r) {
        const std::shared_ptr<MSpawn> group = GroupToSpawn(groups[r], level);
        if (!group) continue;
        for (int code = kFirstCode; code <= kBossCode; ++code) {
            const MSpawn::Slot slot = group->slots[code - kFirstCode];
            if (slot.monsterId == 0) continue;
            const int wanted = slot.count * monLevel();
            total += wanted;
            const std::shared_ptr<MMonster> species = MMonster::Get(slot.monsterId);
            if (!species) continue;
            Monsters& made = spawnData[r][code];
            // Without the entries of destroyed monsters the size is the number still there: a slot
            // of 3, doubled to 6, with 4 left gets 2 new ones.
            std::erase(made, nullptr);
            for (int missing = wanted - static_cast<int>(made.size()); missing > 0; --missing) {
                // The pictures come first, so that no frame ever sees half a monster.
                const CharacterSheets sheets = co_await CharacterSheets::Load(species->id);
                Monster& monster = *Create(*species, sheets, tower || species->isAggressive, made);
                // The stats come before the boss roll, which multiplies them, and the scale comes
                // before it too, since a boss sets its own larger one.
                initCharParameter(*species, *monster.charparam(), level, stage, false);
                PlaceOn(monster, code);
                SetScale(monster, monster.charparam()->size);
                RollBoss(monster, *group, code);
                monster.vision()->TargetMainAtStart = tower;
                Release(monster);
                if (waiteveryCreate) co_await Seconds(kSecondsBetweenSpawns);
            }
        }
    }
    Define::MONSTER_IN_MAP = total;
}

// In the tower the last code is always a boss and the others never are. Elsewhere each new monster
// rolls the stage's rate, refills included.
void MonsterGenerateManager::RollBoss(Monster& monster, const MSpawn& group, int code) {
    if (ExClass::IsArena(stageId)) {
        if (code != kBossCode) return;
    } else {
        BossCount = std::max(BossCount, 0);
        if (!ExClass::CheckPercent(MStage::Get(stageId)->bossRate)) return;
        ++BossCount;
    }
    monster.charparam()->CloverRank = group.bossRank;
    ConvertMonToBoss(monster, false);
}

// Registers the monster and makes it a child, since the registry and the child count decide about
// refills. The walking speed is the species' value times 7.5, so 2 becomes 15. The caller still
// has to fill the stat block.
Ref<Monster> MonsterGenerateManager::Create(const MMonster& species, const CharacterSheets& sheets, bool aggressive,
                                            Monsters& registry) {
    const Ref<Object> body = InputCharacter::Instance()->GetMonster(aggressive, species.leg);
    const Ref<Monster> monster = ExClass::GetMonster(body);
    registry.push_back(monster);
    body->SetParent(object());
    body->GetInChildren<SpriteManager>()->Dress(species.id, sheets);
    monster->movementController()->speed = species.moveSpeed * baseMoveSpeed;
    monster->monAtkManager()->attackSpeed = species.attackSpeed;
    return monster;
}

// Needs a finished stat block. Switching the object off and on also runs Monster::OnEnable, which
// restarts the wait for the stats if it was cut off.
void MonsterGenerateManager::Release(Monster& monster) {
    monster.movementController()->ResetWalk();
    AddPanel(monster);
    // Its parts see the finished stat block when they are enabled again.
    monster.object().SetActive(false);
    monster.object().SetActive(true);
}

Routine MonsterGenerateManager::CheckMon() {
    for (;;) {
        if (object().ChildCount() < Define::MONSTER_IN_MAP) {
            co_await CreateMonX(stageId, stageLevel, true);
            ClearAllCache();
        }
        co_await Seconds(kRefillSeconds);
    }
}

Routine MonsterGenerateManager::GenBoss() {
    const std::shared_ptr<MDailyBosses> record = UI_BossMenu::bossData;
    const std::shared_ptr<MMonster> species = record ? MMonster::Get(record->useMonsterId) : nullptr;
    if (!species) co_return;
    const CharacterSheets sheets = co_await CharacterSheets::Load(species->id);
    const Ref<Monster> boss = Create(*species, sheets, true, spawnData[0][kBossCode]);
    initBossParameter(*boss->charparam(), *record);
    // Create took the plain species values, so this repeats on the controllers what
    // initBossParameter did in the stat block.
    boss->movementController()->speed *= 2;
    boss->monAtkManager()->attackSpeed *= 0.5f;
    PlaceOn(*boss, kBossCode);
    AddPanel(*boss);
    co_await NextFrame();
    ConvertMonToBoss(*boss, true);
    boss->object().SetActive(false);
    co_await EndOfFrame();
    boss->object().SetActive(false);  // Culling may have shown it meanwhile.
    SubMenuManager::Instance()->ShowBossStatusMenu(boss);
    WindowsManager::Instance()->FadeIn(boss->object(), 1);
}

// The routine runs on the manager and not on the boss, so that hiding the boss during the loading
// does not end it.
void MonsterGenerateManager::GenBossServent(Ref<Monster> m, int count, std::function<void(Monsters)> callback) {
    StartRoutine(GenBossServentIE(m, count, std::move(callback)));
}

Routine MonsterGenerateManager::GenBossServentIE(Ref<Monster> m, int count, std::function<void(Monsters)> callback) {
    const std::shared_ptr<MMonster> species = m->charparam()->GetBaseMonsterData();
    const CharacterSheets sheets = co_await CharacterSheets::Load(species->id);
    // The boss may have gone during the loading. No later step waits, so one look is enough.
    if (!m) co_return;
    Monsters servants;
    for (int i = 0; i < count; ++i) {
        Monster& servant = *Create(*species, sheets, true, spawnData[0][kFirstCode]);
        // A third of the boss's level plus one: 90 gives 31, before the random addition. The last
        // argument marks them as noDropNoExp.
        initCharParameter(*species, *servant.charparam(), m->charparam()->lv / 3 + 1, stageId, true);
        servant.vision()->TargetMainAtStart = true;
        servant.object().SetPosition(m->object().position() +
                                     Vec3{GameRandom().Range(-1, 2), GameRandom().Range(-1, 2), 0});
        SetScale(servant, servant.charparam()->size * kServantScale);
        Release(servant);
        servants.push_back(servant);
    }
    callback(std::move(servants));
}

// Read on the first request, so stageId must be set by then, and kept afterwards. A stage without
// a main group gets an empty list, which is remembered as well.
const Rows<MMission>& MonsterGenerateManager::missionList() {
    if (!_missionList) {
        const std::shared_ptr<MSpawn> group = MStage::Get(stageId)->GetSpawn();
        _missionList = group ? DbHelperMaster::Instance()->GetTowerMMissionListBySpawn(group->id) : Rows<MMission>();
    }
    return *_missionList;
}

// One record, found by the first wave's mission, stands for the whole climb: its progress is the
// number of waves cleared.
std::shared_ptr<TUserMission> MonsterGenerateManager::currentMission() {
    if (missionList().empty()) return nullptr;
    return DbHelperPlayer2::Instance()->GetTowerTUserMission(missionList().front()->missionId);
}

void MonsterGenerateManager::LevelUp() {
    const std::shared_ptr<TUserMission> climb = currentMission();
    if (!climb) return;
    climb->isActivate = 1;
    if (climb->progress >= std::ssize(missionList())) return;
    climb->progress += 1;
    climb->SaveToPlayerDB2();
    DbHelperPlayer2::Instance()->GetTUserMissionList(true);
}

// Entries count from zero, so after 3 cleared waves entry 3 is the fourth wave. The list must not
// be empty; callers make sure of that by getting a climb from currentMission first.
std::shared_ptr<MMission> MonsterGenerateManager::WaveAfter(int cleared) {
    return cleared < std::ssize(missionList()) ? missionList()[cleared] : missionList().back();
}

// Sets stageLevel on the way, and leaves it as it was when there is no climb or no group. The
// encore level is worked out afresh from maxLv and does not pile up: spawn 50 with a maxLv of 500
// gives 500 + 50 * 100 = 5500.
std::shared_ptr<MSpawn> MonsterGenerateManager::InitStageTowerLevel() {
    const std::shared_ptr<TUserMission> climb = currentMission();
    if (!climb) return nullptr;
    const int spawnId = WaveAfter(climb->progress)->condition1;
    const std::shared_ptr<MSpawn> group = MSpawn::Get(spawnId);
    if (!group) return nullptr;
    stageLevel = group->maxLv;
    if (climb->progress >= std::ssize(missionList())) stageLevel += spawnId * kEncoreLevelsPerFloor;
    return group;
}

std::shared_ptr<MSpawn> MonsterGenerateManager::NextSpawn() {
    const std::shared_ptr<MSpawn> group = InitStageTowerLevel();
    if (group) {
        const int cleared = currentMission()->progress;
        SubMenuManager::Instance()->ShowTowerStart(WaveAfter(cleared), cleared + 1);
    }
    return group;
}

// An empty map means a cleared wave. The progress is raised before the new level is read, and the
// next wave waits until no menu is open.
Routine MonsterGenerateManager::CheckTowerMon() {
    for (;;) {
        if (object().ChildCount() == 0) {
            LevelUp();
            co_await WaitWhile([] { return UIManager::Instance()->IsOnGui(); });
            InitStageTowerLevel();
            co_await CreateMonX(stageId, stageLevel, true);
            ClearAllCache();
        }
        co_await Seconds(kWaveCheckSeconds);
    }
}

MonsterGenerateManager::Monsters MonsterGenerateManager::Registered(Inactive inactive) const {
    Monsters found;
    for (const auto& byCode : spawnData) {
        for (const auto& [code, made] : byCode) {
            for (const Ref<Monster>& monster : made) {
                if (monster && (inactive == Inactive::Include || monster->object().IsActive()))
                    found.push_back(monster);
            }
        }
    }
    return found;
}

// The list is handed out as a copy, so a caller's loop is not disturbed when the cache is cleared.
MonsterGenerateManager::Monsters MonsterGenerateManager::GetActiveMonster() {
    if (!resultList) resultList = Registered(Inactive::Skip);
    return *resultList;
}

MonsterGenerateManager::Monsters MonsterGenerateManager::GetAllMonster() {
    if (!resultAllMonList) resultAllMonList = Registered(Inactive::Include);
    return *resultAllMonList;
}

void MonsterGenerateManager::ClearAllCache() {
    resultList.reset();
    resultAllMonList.reset();
}

// Candidates may come from a cached list, hence the tests for gone and dead ones. The result is
// null when none is left.
Ref<Monster> MonsterGenerateManager::Nearest(const Monsters& candidates, Vec3 to) {
    Ref<Monster> nearest;
    float shortest = 0;
    for (const Ref<Monster>& monster : candidates) {
        if (!monster || monster->charparam()->IsDead()) continue;
        const float distance = Distance(monster->object().position(), to);
        if (nearest && distance >= shortest) continue;
        nearest = monster;
        shortest = distance;
    }
    return nearest;
}

Ref<Monster> MonsterGenerateManager::NearestAliveMonster(Ref<Actor> myActor) {
    return Nearest(GetAllMonster(), myActor->object().position());
}

void MonsterGenerateManager::StopAllMonster() {
    for (const Ref<Monster>& monster : GetActiveMonster()) {
        if (monster) monster->movementController()->StopMonster();
    }
}

}  // namespace gf
