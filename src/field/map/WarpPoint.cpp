#include "field/map/WarpPoint.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/object/Clock.h"
#include "features/boss/UI_BossMenu.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "online/realtime/RealtimeManager.h"
#include "presentation/sound/Sound.h"
#include "rules/boost/Products.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kCheckSeconds = 0.5f;
constexpr float kNoticeReach = 1;
constexpr float kNoticeRepeatSeconds = 10;
constexpr float kNoticeSeconds = 3;
constexpr float kLevelsPerStep = 2.5f;

}  // namespace

void WarpPoint::UpdateMe() {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player || UIManager::Instance()->IsOnGui()) return;
    // The daily boss would follow the player to the next map.
    if (UI_BossMenu::bossData) return;
    Watch(player->object(), ProductAutoAtk::Instance()->isActive && !MapData::Instance()->IsInTown());
}

/// Automatic attacking wanders, so it must not carry the player off the map.
void WarpPoint::Watch(const Object& player, bool autoAttacking) {
    // Measured only in the frames that use it, twice a second at most: the warp's own placement is seldom in the
    // cache, and fetching it cost more than all the rest of a frame's watch.
    const auto distance = [&] { return Distance(player.position(), object().position()); };
    if (autoAttacking && Clock::Now() > nextMsgTime && distance() <= kNoticeReach) {
        nextMsgTime = Clock::Now() + kNoticeRepeatSeconds;
        SubMenuManager::Instance()->ShowQuickAlert(
            ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_MapwarpisdisablenwhenusingAutoAttackmode), kNoticeSeconds);
    }
    if (autoAttacking || !warpAble) return;
    time += Clock::Delta();
    if (time <= kCheckSeconds || endProcess) return;
    time = 0;
    if (distance() <= kReach) DoWarp();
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
    if (const auto online = RealtimeManager::Ready()) online->SendCurrentWorldData();
    UseItemManager::Instance()->WarpToAny(toMap, toSpawn);
}

}  // namespace gf
