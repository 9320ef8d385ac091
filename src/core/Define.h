/*
 * Gathers the limits, durations and per-level gains that the rest of the game reads, along with a
 * few values that change while it runs. The changing ones are inline variables, so every source
 * file that includes this shares a single copy. Caps that a boost can lift come as functions, and
 * the constants ending in _NORMAL are what those functions answer while the boost is off.
 */
#pragma once

#include "core/GlobalEnum.h"
#include "engine/FreshStart.h"
#include "engine/base/Math.h"

/// The numbers that the whole game shares.
namespace gf::Define {

inline LANGUAGE CURRENT_LANG = LANGUAGE::ENG;

// Set for each map as it is built.
inline int MAPSIZE = 0;
// Like MAPSIZE, this is 0 until a map sets it, so nothing may divide by either before then.
inline int BLOCKRATE = 0;
inline int MONSTER_IN_MAP = 20;
// Repeats the initial values of the four variables above. Change an initial value in both places,
// and add any new variable of this kind here too, or it will keep its last value when the others
// are put back.
inline const KeptForGood keptForGood{[] {
    CURRENT_LANG = LANGUAGE::ENG;
    MAPSIZE = 0;
    BLOCKRATE = 0;
    MONSTER_IN_MAP = 20;
}};

/// How every date kept as text is written.
inline constexpr const char* dateFormat = "yyyy-MM-dd HH:mm:ss";
// Six hours: 6 * 3600 seconds.
inline constexpr int friendTimerSec = 21600;
inline constexpr int maxPartyMember = 15;
inline constexpr int minNormalGiftId = 10'000;
inline constexpr int maxNormalGiftId = 18'000'000;
inline constexpr int maxEquipmentCount = 300;
inline constexpr int maxCardCount = 300;
inline constexpr int maxItemCount = 300;

/// Speeds up the attack and damage-number animations.
inline constexpr float GLOBAL_SPEED = 2.2f;
/// The rotation that turns an actor to face the other way.
inline constexpr Vec3 vFlip{0, 180, 0};

// Caps
inline constexpr float MONSTERMAXMOVESPEED = 28;
inline constexpr float MAXPERFECTDOGGE_NORMAL = 50;
// Monsters have their own, lower caps for this and for criticals. They are plain constants, so no
// boost moves them.
inline constexpr float MAXPERFECTDOGGE_MONSTER = 5;
inline constexpr float MAXCRITICAL_NORMAL = 70;
inline constexpr float MAXCRITICAL_MONSTER = 25;
inline constexpr float MAXATTACKSPEEDNORMAL = 0.1f;  // The shortest interval between attacks.
inline constexpr float MAXDEFENSE = 80;
inline constexpr float MAX_EQUIP_RANK = 6;
// A share of 1, not of 100: the lifted form of this cap is 1.
inline constexpr float MAX_REDUCE_CHARGE_PERCENT_NORMAL = 0.94f;
// The lifted cap is 999,999,999. Two such hits still add up within an int, at 1,999,999,998, but
// three do not, so longer sums need a wider type.
inline constexpr int MAX_DAMAGE_NORMAL = 999'999;
inline constexpr int MAX_DAMAGE_MONSTER = 999'999;
// Sits just under the largest int, 2,147,483,647, which leaves room to add only about 47 million
// to a full gauge. Add in a wider type and cap afterwards, as ExClass::ToMaxInGameInt does with a
// double.
inline constexpr int MAX_HPSP = 2'100'000'000;
inline constexpr int MAX_CHAR_LEVEL = 500;
inline constexpr int maxSubCharHealHp = 99'999;
inline constexpr int maxSubCharHealSp = 500;
inline constexpr int maxDrainHp = 99'999;
inline constexpr int maxDrainSp = 500;

// Caps that a limit-break boost lifts for as long as it is switched on.
float MAXMOVESPEED();
// Ask again at each use instead of keeping the answer, since the boost may be switched in between.
// Code that reads MAXPERFECTDOGGE_NORMAL directly misses the lift.
float MAXPERFECTDOGGE();
float MAXCRITICAL();
float MAXATTACKSPEEDWITHITEM();
int MAX_DAMAGE();
float MAX_REDUCE_CHARGE_PERCENT();

inline constexpr int NO_CHARGE_SKILL_AT_DEX = 3500;
inline constexpr float vitPerDefense = 3;

// How many seconds each status effect lasts.
inline constexpr float slow_time = 20;
inline constexpr float stun_time = 2;
inline constexpr float frenzy_time = 7;
inline constexpr float rushstrike_time = 2;
inline constexpr float atkdown_time = 20;
inline constexpr float hitdown_time = 20;
inline constexpr float guardbreak_time = 20;

// What one level of a passive skill or of a piece of equipment adds.
inline constexpr float hpRegen_perLv = 320;
inline constexpr float spRegen_perLv = 7;
inline constexpr float hpPlus_perLv = 3000;
inline constexpr float spPlus_perLv = 80;
inline constexpr float atkPlus_perLv = 25;
inline constexpr float mAtkPlas_perLv = 25;
// Many of these gains are fractions, so multiply by the level before turning the result into an
// int: 10 levels give 1.5 here, while 0.15 cut to an int first would give 0.
inline constexpr float defPlus_perLv = 0.15f;
inline constexpr float fleePlus_perLv = 15;
inline constexpr float hitPlus_perLv = 36;
inline constexpr float atkSpeedPlus_perLv = 0.01f;
inline constexpr float moveSpeedPlus_perLv = 0.6f;
inline constexpr float perFectDodgePlus_perLv = 0.15f;
inline constexpr float strPlus_perLv = 4;
inline constexpr float intPlus_perLv = 4;
inline constexpr float dexPlus_perLv = 4;
inline constexpr float vitPlus_perLv = 4;
inline constexpr float agiPlus_perLv = 4;
inline constexpr float lukPlus_perLv = 4;
inline constexpr float damageEverySecons_perLv = 150;
inline constexpr float aoePhysicleDamagePercent_perLv = 0.15f;
inline constexpr float multiplePhysicleAttack_perLv = 0.1f;
inline constexpr float reflectDamagePercent_perLv = 20;
inline constexpr float hpDrain_perLv = 0.1f;
inline constexpr float spDrain_perLv = 0.05f;
// Chances below 1 need the float form of ExClass::CheckPercent. Cut to an int, 0.7 becomes 0, and
// a roll against 0 never succeeds.
inline constexpr float doubleAttackPercent_perLv = 0.7f;
inline constexpr float tripleAttackPercent_perLv = 0.5f;
inline constexpr float quadAttackPercent_perLv = 0.3f;
inline constexpr float criticalPercent_perLv = 0.3f;
inline constexpr float blackHolePercent_perLv = 0.3f;
inline constexpr float giftboxWalkPercent_perLv = 0.2f;
inline constexpr float gemboxWalkPercent_perLv = 0.2f;
inline constexpr float goldboxWalkPercent_perLv = 0.2f;
inline constexpr float allHealTrapPercent_perLv = 0.2f;
inline constexpr float chaosTrapPercent_perLv = 0.2f;
inline constexpr float slowTrapPercent_perLv = 0.2f;
inline constexpr float statusDownTrapPercent_perLv = 0.2f;
inline constexpr float stunTrapPercent_perLv = 0.2f;
inline constexpr float blackHoleTrapPercent_perLv = 0.2f;
inline constexpr float blizzardTrapPercent_perLv = 0.2f;
inline constexpr float burstTrapPercent_perLv = 0.2f;
inline constexpr float filePillaTrapPercent_perLv = 0.2f;
inline constexpr float shockWaveTrapPercent_perLv = 0.2f;
inline constexpr float vermillionTrapPercent_perLv = 0.2f;

}  // namespace gf::Define
