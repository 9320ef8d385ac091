// The numbers of monsters and bosses. Products of levels are taken wide, since levels run into the millions.

#include "combat/attack/MonsterAttackManager.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterMovementController.h"
#include "core/ExClass.h"
#include "data/master/MMonster.h"
#include "data/sheets/MDailyBosses.h"
#include "presentation/effect/ParticleHelper.h"
#include "rules/CharacterParameter.h"
#include "ui/button/LocalData.h"

namespace gf {
namespace {

// Growth of a species' stats per level. The larger factor goes to one favoured stat of each type.
constexpr float monPlusStatus = 5.5f, monPlusStatus_Main = 8.5f;
constexpr float kTowerSpeedFactor = 3;
constexpr float kLargestBossScale = 3.7f;
constexpr int kDailyBossMaxDef = 60, kDailyBossStatBonus = 50;

struct LevelBand {
    int lowest, highest;
    float smallestMultiplier, largestMultiplier;
};

constexpr LevelBand bossParamMultiPly[] = {
    {0, 100, 1, 1},          {101, 200, 1, 10},         {201, 400, 10, 50},
    {401, 1000, 50, 100},    {1001, 2000, 100, 400},    {2001, 3000, 400, 800},
    {3001, 5000, 800, 2000}, {5001, 20000, 2000, 8000}, {20000, 2'000'000, 8000, 800'000},
};

// The first band that holds the level decides. Up to level 100 both ends of the band are 1, so the
// stats stay as they are whatever the curve says. A level outside the table also gives 1.
int BossMultiplier(int level) {
    for (const LevelBand& band : bossParamMultiPly) {
        if (!ExClass::IsBetween(level, band.lowest, band.highest)) continue;
        const float place = static_cast<float>(level - band.lowest) / static_cast<float>(band.highest);
        const float blend = LocalData::Common().bossParameterGrowthCurve.Evaluate(place);
        return ToInt(Lerp(band.smallestMultiplier, band.largestMultiplier, blend));
    }
    return 1;
}

// A stat of 2000 at level 2,000,000 makes 4,000,000,000, which a 32-bit int cannot hold. The float
// result keeps only about seven digits.
float Times(int64_t a, int64_t b) { return static_cast<float>(a * b); }
float Capped(float value) { return static_cast<float>(ExClass::ToMaxInGameInt(value)); }

// Keeps the stats as floats while a type's rules change them, so that the sums cannot overflow an
// int. The cap comes only in StoreIn.
struct MainStats {
    float Str, Agi, Dex, Int, Vit, Luk, sp;

    /// Each of the species' stats times `factor`, and its SP for that level.
    MainStats(const MMonster& species, float factor, int level)
        : Str(factor * species.Str),
          Agi(factor * species.Agi),
          Dex(factor * species.Dex),
          Int(factor * species.Int),
          Vit(factor * species.Vit),
          Luk(factor * species.Luk),
          sp(Times(species.sp * (species.Type() == CHARACTER_TYPE::INT ? 3 : 1), level)) {}

    void StoreIn(CharacterParameter& stats) const {
        stats.Str = ExClass::ToMaxInGameInt(Str);
        stats.Agi = ExClass::ToMaxInGameInt(Agi);
        stats.Dex = ExClass::ToMaxInGameInt(Dex);
        stats.Int = ExClass::ToMaxInGameInt(Int);
        stats.Vit = ExClass::ToMaxInGameInt(Vit);
        stats.Luk = ExClass::ToMaxInGameInt(Luk);
        stats.sp = Capped(sp);
    }
};

void SetFieldStats(CharacterParameter& stats, const MMonster& m, int level) {
    constexpr float P = monPlusStatus, Q = monPlusStatus_Main;
    const float L = static_cast<float>(level);
    // The max keeps the factor from falling to zero at level 1. At level 100 it is 5.5 * 90 = 495,
    // so a species' 10 becomes 4950, while a STR type's Str of 10 becomes 8.5 * 1000 + 100 = 8600.
    MainStats s(m, P * std::max(1, ToInt(0.9f * L)), level);
    switch (m.Type()) {
        case CHARACTER_TYPE::STR:
            s.Str = Q * Times(m.Str, level) + L;
            s.Dex += 2 * L;
            s.Vit = P * Times(m.Vit, level);
            break;
        case CHARACTER_TYPE::AGI:
            s.Str += L;
            s.Agi = P * Times(m.Agi, level);
            s.Dex = Q * Times(m.Dex, level) + L;
            break;
        case CHARACTER_TYPE::INT:
            s.Dex = P * Times(m.Dex, level) + 2 * L;
            s.Int = Q * Times(m.Int, level) + L;
            break;
        default: return;
    }
    s.StoreIn(stats);
}

void SetDailyBossStats(CharacterParameter& stats, const MMonster& m, int B, float statusMultiplier) {
    constexpr float Q = monPlusStatus_Main;
    const float M = 8 * statusMultiplier;
    // With a statusMultiplier of 1 and level 10, M is 8 and the general factor is 8 * 40 = 320, so
    // a 5 becomes 1600. A STR type's Str of 5 becomes 8 * 50 + 5000 = 5400 instead.
    MainStats s(m, M * std::max(1.f, Times(4, B)), B);
    switch (m.Type()) {
        case CHARACTER_TYPE::STR:
            s.Str = M * Times(m.Str, B) + Times(500, B);
            s.Dex += Times(500, B);
            s.Vit = Q * Times(m.Vit, B) + Times(500, B);
            break;
        case CHARACTER_TYPE::AGI:
            s.Agi = M * Times(m.Agi, B) + Times(800, B);
            s.Dex = Q * Times(m.Dex, B) + Times(500, B);
            s.Luk += Times(800, B);
            break;
        case CHARACTER_TYPE::INT:
            s.Dex = Q * Times(m.Dex, B) + Times(900, B);
            s.Int = M * Times(m.Int, B) + Times(500, B);
            s.Vit += Times(800, B);
            break;
        default: return;
    }
    s.StoreIn(stats);
}

// Overwrites what the block held, so it has to run first: the callers then scale some of these
// values in place. RollBoss sets CloverRank later for a boss.
void SetSpecies(CharacterParameter& stats, const MMonster& species) {
    stats.MMonster_id = species.id;
    stats.baseType = BASE_TYPE::MONSTER;
    stats.size = species.size;
    stats.attackSpeed = species.attackSpeed;
    stats.moveSpeed = species.moveSpeed;
    stats.attackRange = species.atkRange;
    stats.charType = species.Type();
    stats.elementType = species.Element();
    stats.def = species.def;
    stats.exp = species.exp;
    stats.CloverRank = 0;
}

void FillHp(CharacterParameter& stats, float maxHp) {
    stats.SetMaxHp(Capped(maxHp));
    stats.hp = stats.maxHp();
}

// Int, Luk and SP keep what they were given before, so this has to run after the normal stats.
void MakeHarmless(CharacterParameter& stats) {
    FillHp(stats, 30);
    stats.Str = stats.Agi = stats.Vit = 1;
    stats.Dex = 15;
    stats.lv = 1;
    stats.exp = 10;
}

}  // namespace

void MonsterGenerateManager::initCharParameter(const MMonster& monData, CharacterParameter& charParameter,
                                               int stageLevel, MAPENUM stage, bool isservent) {
    // Added in 64 bits and then saturated, so that a level near the int limit cannot wrap around.
    // The result is at least 1.
    const int level = std::max(1, Saturate(int64_t{stageLevel} + GameRandom().Range(0, 2)));
    SetSpecies(charParameter, monData);
    charParameter.noDropNoExp = isservent;
    // Added before the tower's factor, which therefore triples the random part too.
    charParameter.moveSpeed += GameRandom().Range(0.f, 1.f);
    if (ExClass::IsArena(stage)) charParameter.moveSpeed *= kTowerSpeedFactor;
    SetFieldStats(charParameter, monData, level);
    charParameter.lv = level;
    // At level 10, with a maxHp of 20 and rank 2, this is 3 * 100 + 2.5 * 40 * 10 = 1300.
    FillHp(charParameter,
           Times(int64_t{3} * level, level) + 2.5f * Times(int64_t{monData.maxHp} * monData.rank, level));
    if (stage == MAPENUM::TRN_052) MakeHarmless(charParameter);
    // Goes last: Monster waits for this mark before it reloads its attacks and acts.
    charParameter.isInit = true;
}

void MonsterGenerateManager::initBossParameter(CharacterParameter& charParameter, const MDailyBosses& bossData) {
    const std::shared_ptr<MMonster> species = MMonster::Get(bossData.useMonsterId);
    if (!species) return;
    const int level = bossData.currentLv;
    SetSpecies(charParameter, *species);
    charParameter.attackSpeed *= 0.5f;
    charParameter.moveSpeed *= 2;
    // A species' def of 5 at level 10 gives 5 + 20 + 2 = 27; at level 40 the sum of 87 is cut to
    // 60.
    charParameter.def = std::min(kDailyBossMaxDef, Saturate(species->def + int64_t{2} * level + 2));
    SetDailyBossStats(charParameter, *species, level, bossData.statusMultiplier);
    for (int_* stat : {&charParameter.Str, &charParameter.Dex, &charParameter.Int}) *stat += kDailyBossStatBonus;
    const int64_t fullHp = bossData.GetHP(level);
    charParameter.SetMaxHp(Capped(static_cast<float>(fullHp)));
    // The record keeps the damage already dealt, so a boss with 1000 HP that has lost 400 starts
    // at 600. The damage is taken off before the cap, so it first eats into HP above the cap.
    charParameter.hp = Capped(static_cast<float>(fullHp - bossData.currentDamage));
    charParameter.lv = level;
    charParameter.isInit = true;
}

// Must run only once for a monster, since a second call would multiply exp and, with false, the
// stats again. The daily boss passes true because initBossParameter has already set its numbers;
// the mark, exp, size and aura are for both kinds.
void MonsterGenerateManager::ConvertMonToBoss(Monster& mon, bool skipChangeParam) {
    CharacterParameter& stats = *mon.charparam();
    if (!skipChangeParam) {
        const int multiplier = BossMultiplier(stats.lv);
        for (int_* stat : {&stats.Str, &stats.Vit, &stats.Agi, &stats.Int, &stats.Dex, &stats.Luk}) {
            *stat = ExClass::ToMaxInGameInt(Times(multiplier, *stat));
        }
        stats.def = GameRandom().Range(10, 30);
        mon.movementController()->speed *= 3;
        mon.monAtkManager()->attackSpeed /= GameRandom().Range(2.f, 4.f);
        FillHp(stats, stats.maxHp() * 5 + 15000);
    }
    stats.isBoss = true;
    stats.exp *= 10;
    // A size of 0.5 grows to 2.5, while a size of 1 would reach 5 and is held at 3.7.
    const float scale = std::min(kLargestBossScale, stats.size * 5);
    mon.charGroup()->SetLocalScale({scale, scale, 1});
    ParticleHelper::Instance()->StartParticle(EFFECT::bossAura, mon.object());
}

}  // namespace gf
