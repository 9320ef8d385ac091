#pragma once

#include <functional>

#include "core/MonoSingleton.h"
#include "engine/device/Adverts.h"

namespace gf {

/// Rewarded adverts.
class AdsManager : public MonoSingleton<AdsManager> {
public:
    bool IsAdsReady() const { return Adverts::IsReady(); }
    /// Only a finished advert runs `callBackOnSuccess`; a skipped or failed one runs `callBackOnNoReward`. With none
    /// ready, nothing happens.
    void ShowAds(std::function<void()> callBackOnSuccess, std::function<void()> callBackOnNoReward = {});
    void HandleShowResult(AdvertResult result);

protected:
    void OnStart() override;

private:
    std::function<void()> bufferCallBack, onNoReward_;
};

}  // namespace gf
