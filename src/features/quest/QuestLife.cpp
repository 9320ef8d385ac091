/*
 * Works out the available keys on demand from a saved count, a saved start instant and the clock,
 * so no timer has to run.
 */
#include "features/quest/QuestLife.h"

#include <algorithm>

#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "online/InternetStatus.h"

namespace gf {
namespace {

constexpr int kSecondsPerKey = QuestLife::recoverymin * 60;

DateTime Now() { return InternetStatus::Instance()->internetTime(); }

}  // namespace

// This and count() return references into the save data: assigning changes memory only, until
// Save() is called.
int64_t& QuestLife::startTick() const { return PlayingDataSaveManager::Instance()->pData.questKeyTick; }

int& QuestLife::count() const { return PlayingDataSaveManager::Instance()->pData.questKeyCount; }

int64_t QuestLife::ElapsedSeconds() const {
    // The device's clock, which stands in while offline, may be behind.
    return std::max<int64_t>((Now() - DateTime(startTick())).ticks / kTicksPerSecond, 0);
}

int64_t QuestLife::currentLifeFromTime() const { return ElapsedSeconds() / kSecondsPerKey; }

int QuestLife::nextLifeInSec() const { return static_cast<int>(ElapsedSeconds() % kSecondsPerKey); }

// With 4 keys saved and 400 seconds elapsed, 400 / 180 adds 2, giving 6. The cap is applied in 64
// bits, before narrowing.
int QuestLife::currentLife() const {
    return static_cast<int>(std::min<int64_t>(maxLife, count() + currentLifeFromTime()));
}

std::string QuestLife::nextLifeInText() const {
    // In that example 40 seconds have run toward the next key, leaving 140: "02:20".
    const TimeSpan left = TimeSpan::FromSeconds(currentLife() < maxLife ? kSecondsPerKey - nextLifeInSec() : 0);
    return Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
}

bool QuestLife::UseLife() {
    // Without a key, nothing is changed or saved.
    if (currentLife() <= 0) return false;
    count() = currentLife() - 1;
    const int secondsKept = currentLife() < maxLife ? nextLifeInSec() : 0;
    startTick() = Now().AddSeconds(-secondsKept).Ticks();
    PlayingDataSaveManager::Instance()->Save();
    return true;
}

void QuestLife::FullRecover() {
    count() = maxLife;
    startTick() = Now().Ticks();
    PlayingDataSaveManager::Instance()->Save();
}

}  // namespace gf
