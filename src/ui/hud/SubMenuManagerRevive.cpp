// What a fallen player may choose. Every way out that does not revive leads back to the choice.
#include "combat/attack/PlayerAttackManager.h"
#include "combat/monster/Monster.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/save/PlayingDataSaveManager.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "rules/StoreHelper.h"
#include "rules/boost/AdsManager.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

// ReviveForGem tests for more than zero gems, which matches a price of one.
constexpr int kReviveGems = 1;
constexpr int kTownReviveHp = 500;
constexpr float kGraceSeconds = 2;

// Takes a positive amount and passes it on negated, so 500 goes in as -500. Without a ready player
// it does nothing.
void Revive(int amount) {
    if (const auto player = GameMainController::ReadyPlayer()) {
        player->playerAtkManager()->Revive(-amount);
    }
}

void ReviveOnTheSpot() {
    // The monsters' delay is set before the player stands up, so that it already holds at the
    // moment of revival.
    Monster::DelayProcess(kGraceSeconds);
    Revive(Define::MAX_HPSP);
}

void ReviveInTown() {
    Revive(kTownReviveHp);
    UseItemManager::Instance()->WarpToAny(PlayingDataSaveManager::Instance()->pData.saveMap, "main");
}

/// However the dialog is dismissed: a tap beside it runs no action.
Routine ReportNoAdvert(std::function<void()> afterwards) {
    const Ref<GlobalMenuManager> overlays = GlobalMenuManager::Instance();
    overlays->ShowAlert("Ads Not Avalible");
    // Waits for the dialog to disappear instead of relying on its buttons. The action and the
    // overlay reference are held by value, because the routine lives on after its caller has
    // returned.
    co_await WaitWhile([overlays] { return overlays->IsAlerting(); });
    afterwards();
}

}  // namespace

void SubMenuManager::ShowReviveChoice() {
    const Ref<Map> map = MapData::Instance()->CurrentMap;
    // The training map offers only the free revival, with no gem, advert or way back to town. The
    // map may be null, hence the first test.
    if (map && map->currentMap == MAPENUM::TRN_052) return ShowTrainingReviveChoice();
    // Texts and actions are paired by position, so both lists must keep the same order.
    ShowChoice({ExClass::Text(MTEXT_NUM::UI_MENU_ReviveGemx1), ExClass::Text(MTEXT_NUM::UI_MENU_ReviveWatchAds),
                ExClass::Text(MTEXT_NUM::UI_MENU_Backtotown)},
               {[this] { ReviveForGem(); }, [this] { ReviveForAdvert(); }, ReviveInTown});
}

void SubMenuManager::ShowTrainingReviveChoice() {
    ShowChoice({ExClass::Text(MTEXT_NUM::UI_MENU_Revive)}, {[] { Revive(Define::MAX_HPSP); }});
}

void SubMenuManager::ReviveForGem() {
    const auto gems = StoreHelper::Instance();
    // The revival also depends on UseGem reporting success, not just on the balance. Otherwise the
    // alert appears and leads back to the choice.
    if (gems->GetCurrentGem() > 0 && gems->UseGem(kReviveGems)) return ReviveOnTheSpot();
    GlobalMenuManager::Instance()->ShowNotEnoughAlert(MTEXT_NUM::UI_Gem, {},
                                                      WhileAlive([this] { ShowReviveChoice(); }));
}

void SubMenuManager::ReviveForAdvert() {
    const Action chooseAgain = WhileAlive([this] { ShowReviveChoice(); });
    if (AdsManager::Instance()->IsAdsReady()) {
        // ReviveOnTheSpot captures nothing, so only the way back, which holds the hub, is wrapped
        // in WhileAlive.
        AdsManager::Instance()->ShowAds(ReviveOnTheSpot, chooseAgain);
    } else {
        StartRoutine(ReportNoAdvert(chooseAgain));
    }
}

}  // namespace gf
