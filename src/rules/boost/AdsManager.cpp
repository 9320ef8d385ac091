/*
 * Shows a rewarded advert and runs one of two stored callbacks by its result. ShowAds keeps the
 * pair until HandleShowResult takes it, so there is room for one waiting advert at a time.
 */
#include "rules/boost/AdsManager.h"

#include <utility>

#include "app/Settings.h"
#include "core/ExClass.h"
#include "engine/base/Log.h"

namespace gf {

void AdsManager::OnStart() { Adverts::Initialise(Settings::Current().advertGameId); }

void AdsManager::ShowAds(std::function<void()> callBackOnSuccess, std::function<void()> callBackOnNoReward) {
    if (!IsAdsReady()) return;
    bufferCallBack = std::move(callBackOnSuccess);
    onNoReward_ = std::move(callBackOnNoReward);
    Adverts::Show(Adverts::kRewardedPlacement, WhileAlive([this](AdvertResult result) { HandleShowResult(result); }));
}

void AdsManager::HandleShowResult(AdvertResult result) {
    // Both are emptied before either runs, so a callback may call ShowAds again without its new
    // pair being wiped.
    const auto reward = std::exchange(bufferCallBack, {});
    const auto noReward = std::exchange(onNoReward_, {});
    if (result == AdvertResult::failed) LogError("Video failed to show");
    if (result == AdvertResult::skipped) LogInfo("Video was skipped - Do NOT reward the player");
    ExClass::Call(result == AdvertResult::finished ? reward : noReward);
}

}  // namespace gf
