/*
 * Judges whether a boost still acts from the start tick in the play save, which ActivateAfterAds
 * writes and saves.
 */
#include "rules/boost/ProductBase.h"

#include "data/save/PlayingDataSaveManager.h"
#include "data/save/SaveHelper.h"
#include "online/InternetStatus.h"

namespace gf {

int64_t ProductBase::startTick() const {
    const auto saves = PlayingDataSaveManager::Instance();
    return saves ? saves->pData.*savedStart_ : 0;
}

bool ProductBase::HasEffect() const {
    // A permanent boost has no end, so CheckTimeOut never touches its switch.
    if (pd != PRODUCT::NONE) return true;
    const int64_t start = startTick();
    // A start of 0 means not started, which is also what startTick gives without a save manager.
    return start != 0 && SaveHelper::BaseCal(start, timerSec);
}

int ProductBase::TimeLeft() const { return SaveHelper::TimeLeft(startTick(), timerSec); }

void ProductBase::CheckTimeOut(const std::function<void()>& deactiveAction) {
    if (HasEffect() || !isActive) return;
    isActive = false;
    if (deactiveAction) deactiveAction();
}

void ProductBase::ActivateAfterAds() {
    const auto saves = PlayingDataSaveManager::Instance();
    saves->pData.*savedStart_ = InternetStatus::Instance()->internetTime().Ticks();
    saves->Save();
    isActive = true;
}

}  // namespace gf
