/*
 * Derives a stat block's maxima, percentages and experience from its plain fields. Species,
 * maximum HP and experience needs are kept in mutable members, each beside the id, level or stat
 * sum it was worked out for, so const getters can refresh them when that changes. Reload marks the
 * HP maximum as stale and, for the main character, renews the bonus maxima.
 */
#include "rules/CharacterParameter.h"

#include <stdexcept>

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MLeveling.h"
#include "data/master/MMonster.h"
#include "rules/GameParameterHelper.h"

namespace gf {
namespace {

constexpr float kMonsterSp = 100;
constexpr int kLevelsPerHpStep = 25;
constexpr float kHpPerStep = 20000;
constexpr float kStartingHp = 500;
constexpr int kStartingSp = 10;

float ClampToMaximum(float current, float maximum) {
    return std::max(0.f, std::min(current, static_cast<float>(ExClass::ToMaxInGameInt(maximum))));
}

}  // namespace

std::shared_ptr<MMonster> CharacterParameter::GetBaseMonsterData() const {
    // An unknown id leaves mmon null, so it is looked up again on the next call.
    if (!mmon || mmon->id != MMonster_id) mmon = MMonster::Get(MMonster_id);
    return mmon;
}

const MMonster& CharacterParameter::Species() const {
    // The call also refreshes mmon, which the return below relies on.
    if (!GetBaseMonsterData()) throw std::runtime_error("No species has the id " + std::to_string(MMonster_id));
    return *mmon;
}

int CharacterParameter::Stat(STATUS_POINT stat) const {
    switch (stat) {
        case STATUS_POINT::STR: return Str;
        case STATUS_POINT::INT: return Int;
        case STATUS_POINT::VIT: return Vit;
        case STATUS_POINT::AGI: return Agi;
        case STATUS_POINT::DEX: return Dex;
        case STATUS_POINT::LUK: return Luk;
    }
    return 0;
}

float CharacterParameter::maxHp() const {
    if (isMonster()) return MasterMaxHp;
    if (bLv == lv && allstat == StatSum()) return playermaxHp_;

    const float level = lv, vit = Vit, rank = Species().rank, rebirths = CloverRank;
    // Whole-number division: levels 50 to 74 give 2 steps, or 40000 HP.
    const float steps = lv / kLevelsPerHpStep;
    const float growth = 2 * level / Define::MAX_CHAR_LEVEL;
    const float total = steps * kHpPerStep + kStartingHp + level * rank * 20 + growth * ((rebirths + 1) * vit * rank) +
                        growth * (5 * vit * rank) + 3 * vit;
    bLv = lv;
    allstat = StatSum();
    playermaxHp_ = std::min<float>(total, Define::MAX_HPSP);
    return playermaxHp_;
}

float CharacterParameter::maxSp() const {
    if (isMonster()) return kMonsterSp;
    const int64_t level = lv, intelligence = Int;
    // The Int share is cut to a whole number: 7 Int gives 21 / 2, so 10 SP.
    const int64_t total =
        level * 5 + intelligence * 3 / 2 + 2 * level / Define::MAX_CHAR_LEVEL * intelligence + kStartingSp;
    return std::min<int64_t>(total, Define::MAX_HPSP);
}

float CharacterParameter::CurrentHp() { return hp = ClampToMaximum(hp, maxHp() + hpPlus); }
float CharacterParameter::CurrentSp() { return sp = ClampToMaximum(sp, maxSp() + spPlus); }

float CharacterParameter::BaseAtkPerent() const { return Species().baseAtkPercent; }
float CharacterParameter::BaseMAtkPerent() const { return Species().baseMatkPercent; }

int CharacterParameter::MaxExp() const {
    if (lv == bufferLv) return maxExp;
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    bufferLv = lv;
    // At the top level no row is read and the need becomes INT32_MAX. Each level below must have a
    // leveling row.
    maxExp = lv < Define::MAX_CHAR_LEVEL ? master.GetLevelingData(lv)->needExp.value() : INT32_MAX;
    CurrentLevelFloorExp_ = master.GetFloorExp(lv);
    return maxExp;
}

int CharacterParameter::CurrentLevelFloorExp() const {
    const int needed = MaxExp();  // Also refreshes the floor.
    // With a floor of 1000 and a need of 200, 1150 exp gives 150 and 1300 gives 200.
    return std::min(exp - CurrentLevelFloorExp_, needed);
}

void CharacterParameter::Reload() {
    if (baseType == BASE_TYPE::PLAYER) GameParameterHelper::ReloadEquipAndCardPlusStatus();
    // No level from 1 up matches 0, so the next maxHp call works the maximum out again, with the
    // current rebirths.
    bLv = 0;
}

}  // namespace gf
