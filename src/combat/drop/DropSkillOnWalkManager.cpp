/*
 * Leaves traps and boxes where the main character stands, by chance and outside towns. A round of
 * rolls takes place at most once in 0.8 s and goes down kWalkDrops until one succeeds, so a round
 * lays at most one object. Each passive also has its own wait after a success.
 */
#include "combat/drop/DropSkillOnWalkManager.h"

#include "combat/drop/DropObject.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/bonus/PartySkillData.h"

namespace gf {
namespace {

constexpr float kRollSeconds = 0.8f;
constexpr float kCoolDownSeconds = 6;

struct WalkDrop {
    PASSIVE_TYPE passive;
    PoolEnum pool;
};

/// In the order in which they are rolled.
constexpr WalkDrop kWalkDrops[] = {
    {PASSIVE_TYPE::giftboxWalk, PoolEnum::giftbox},           {PASSIVE_TYPE::gemboxWalk, PoolEnum::gembox},
    {PASSIVE_TYPE::goldboxWalk, PoolEnum::goldbox},           {PASSIVE_TYPE::allHealTrap, PoolEnum::allhealtrap},
    {PASSIVE_TYPE::chaosTrap, PoolEnum::chaostrap},           {PASSIVE_TYPE::slowTrap, PoolEnum::slowtrap},
    {PASSIVE_TYPE::statusDownTrap, PoolEnum::statusdowntrap}, {PASSIVE_TYPE::stunTrap, PoolEnum::stuntrap},
    {PASSIVE_TYPE::blackHoleTrap, PoolEnum::blackholetrap},   {PASSIVE_TYPE::blizzardTrap, PoolEnum::blizzardtrap},
    {PASSIVE_TYPE::burstTrap, PoolEnum::bursttrap},           {PASSIVE_TYPE::filePillaTrap, PoolEnum::firepillatrap},
    {PASSIVE_TYPE::shockWaveTrap, PoolEnum::shockwavetrap},   {PASSIVE_TYPE::vermillionTrap, PoolEnum::vermilliontrap},
};

}  // namespace

void DropSkillOnWalkManager::Process(const EquipSkillData& eqSkillData, const PartySkillData& partySkillData) {
    // lastCal holds the time of the next round, not of the last one.
    if (MapData::Instance()->IsInTown() || Clock::Now() < lastCal) return;
    lastCal = Clock::Now() + kRollSeconds;
    for (const auto& [passive, pool] : kWalkDrops) {
        // The equipment's and the party's chances are added into one roll: 3 and 2 make a single
        // roll at 5.
        if (!needActive(passive, eqSkillData.GetValue(passive) + partySkillData.GetValue(passive))) continue;
        DropObject::Lay(pool, GameMainController::Instance()->CurrentPlayer->object().position());
        return;
    }
}

bool DropSkillOnWalkManager::needActive(PASSIVE_TYPE kind, float sumPercent) {
    if (sumPercent <= 0 || Clock::Now() < lastActive[kind] || !ExClass::CheckPercent(sumPercent)) return false;
    // Like lastCal, this is the time from which it is allowed again. A stun trap laid at 10 s is
    // barred until 16 s, while the other kinds can be rolled from 10.8 s. A failed roll starts no
    // wait.
    lastActive[kind] = Clock::Now() + kCoolDownSeconds;
    return true;
}

}  // namespace gf
