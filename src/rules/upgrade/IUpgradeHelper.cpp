#include "rules/upgrade/IUpgradeHelper.h"

#include "data/player/DbHelperPlayer.h"

namespace gf {
namespace {

constexpr int64_t kCoinsPerRankUp = 5000;

}  // namespace

bool IUpgradeHelper::CanPay(int coins) {
    const auto wallet = DbHelperPlayer::Instance()->GetWallet();
    return wallet && wallet->coin >= coins;
}

int IUpgradeHelper::BasePrice(const IUpgradeData& data) {
    return Saturate(data.GetReborn() * kCoinsPerRankUp + kCoinsPerRankUp);
}

RowLines IUpgradeHelper::HeaderRows(const IUpgradeData& data) {
    RowLines rows;
    CommonMenuHelper::SingleParameterAdd(rows, RowType::kStars, MTEXT_NUM::UI_Rarity0, std::to_string(data.GetRank()));
    CommonMenuHelper::SingleParameterAdd(rows, RowType::kValue, MTEXT_NUM::UI_Level0, std::to_string(data.GetLevel()));
    CommonMenuHelper::SingleParameterAdd(rows, RowType::kRebirths, MTEXT_NUM::UI_Reborn0,
                                         std::to_string(data.GetReborn()));
    rows.emplace_back();
    return rows;
}

}  // namespace gf
