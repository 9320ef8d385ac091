#include "rules/upgrade/CardMenuHelper.h"

#include "data/player/SkillData.h"

namespace gf {
namespace {

constexpr int64_t kCoinsPerRankUp = 5000;

}  // namespace

int CardMenuHelper::GetRebornMoney(const SkillData& card) {
    return Saturate((card.GetReborn() * kCoinsPerRankUp + kCoinsPerRankUp) * card.GetRank());
}

}  // namespace gf
