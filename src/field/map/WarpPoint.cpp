#include "field/map/WarpPoint.h"

#include "data/save/PlayingDataSaveManager.h"
#include "engine/object/Clock.h"
#include "presentation/sound/Sound.h"

namespace gf {
namespace {

constexpr float kCheckSeconds = 0.5f;
constexpr float kNoticeReach = 1;
constexpr float kNoticeRepeatSeconds = 10;
constexpr float kLevelsPerStep = 2.5f;

}  // namespace

void WarpPoint::UpdateMe() {
    // TODO(GameMainController): unless UIManager::IsOnGui, and once there is a main character, Watch(its 3D distance,
    // ProductAutoAtk is active && !MapData::IsInTown && IsPlayerReady).
}

/// Automatic attacking wanders, so it must not carry the player off the map.
void WarpPoint::Watch(float distance, bool autoAttacking) {
    if (autoAttacking && Clock::Now() > nextMsgTime && distance <= kNoticeReach) {
        nextMsgTime = Clock::Now() + kNoticeRepeatSeconds;
        // TODO(SubMenuManager): ShowQuickAlert(UI_ALERT_MSG_MapwarpisdisablenwhenusingAutoAttackmode, 3 seconds).
    }
    if (autoAttacking || !warpAble) return;
    time += Clock::Delta();
    if (time <= kCheckSeconds || endProcess) return;
    time = 0;
    if (distance <= kReach) DoWarp();
}

void WarpPoint::DoWarp() {
    const Ref<Sound> sound = Sound::Instance();
    sound->StopAllAmb();
    sound->PlaySe(SE_GAME::warp);
    sound->FadeOutBgm();
    endProcess = true;

    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    saves->pData.dugeonLvPlus = std::max(0, saves->pData.dugeonLvPlus + ToInt(plusMonLevel * kLevelsPerStep));
    saves->Save();
    // TODO(RealtimeManager): SendCurrentWorldData.
    // TODO(UseItemManager): WarpToAny(toMap, toSpawn), with no level bonus.
}

}  // namespace gf
