/*
 * Gives each boost its kind, its title and the play-save field for its start, which ProductBase
 * uses for all timing and switching. Three boosts also override ActivateAfterAds, because
 * something outside them must change as soon as they start.
 */
#include "rules/boost/Products.h"

#include "core/GameMainController.h"
#include "data/save/PlayingDataSave.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "rules/boost/StoreSys.h"

namespace gf {

using enum PRODUCT;
using Save = PlayingDataSave;

// The pointer to member only names a field. ProductBase applies it to the save at each call, so
// constructing a boost reads nothing from the save.
ProductAutoAtk::ProductAutoAtk() : ProductBase(AUTO_ATK, " Auto Attack", &Save::autoAtkStartTick) {}
ProductAutoItem::ProductAutoItem() : ProductBase(AUTO_ITEM, " Auto Take Item", &Save::autoItemStartTick) {}
ProductX2Speed::ProductX2Speed() : ProductBase(X2_SPEED, " Game Speed x2", &Save::x2StartTick) {}
ProductDmgLimit::ProductDmgLimit()
    : ProductBase(DMG_LIMIT, " Max Damge/MagicDamage > 100M", &Save::atkLimitStartTick) {}
ProductAtkSpdLimit::ProductAtkSpdLimit()
    : ProductBase(ATK_SPD_LIMIT, " Max AtkSpd > 0.05", &Save::atkSpdLimitStartTick) {}
ProductSpdLimit::ProductSpdLimit() : ProductBase(SPD_LIMIT, " Max MoveSpeed+10", &Save::speedLimitStartTick) {}
ProductLuckyLimit::ProductLuckyLimit()
    : ProductBase(LUCKY_LIMIT, " Max Cri/PerfectDodge+10%", &Save::luckyLimitStartTick) {}
ProductMagicLimit::ProductMagicLimit()
    : ProductBase(MAGIC_LIMIT, " No Max CastTime/Next Castable 3s>0.8s", &Save::magicLimitStartTick) {}
ProductMoreStatus::ProductMoreStatus() : ProductBase(MORE_STATUS, " Lvup +3status point", &Save::moreStatusStartTick) {}
// This and the four below pass NONE, so `pd` cannot tell them apart; each is known by its type and
// its own save field.
NonProductAtkPlus::NonProductAtkPlus() : ProductBase(NONE, " Atk/Matk x2", &Save::atkX2StartTick) {}
NonProductAtkSpdPlus::NonProductAtkSpdPlus() : ProductBase(NONE, " Atk Speed x2", &Save::atkSpdX2StartTick) {}
NonProductDropPlus::NonProductDropPlus() : ProductBase(NONE, " Item Drop x2", &Save::dropX2StartTick) {}
NonProductExpPlus::NonProductExpPlus() : ProductBase(NONE, " Exp Plus", &Save::exp50PerStartTick) {}
NonProductGoldPlus::NonProductGoldPlus() : ProductBase(NONE, " Gold x2", &Save::goldX2StartTick) {}

void ProductX2Speed::ActivateAfterAds() {
    ProductBase::ActivateAfterAds();
    // The time scale belongs to the whole engine, so the switch alone would not speed anything up.
    Clock::SetTimeScale(2);
}

void ProductSpdLimit::ActivateAfterAds() {
    ProductBase::ActivateAfterAds();
    // Runs after the base call, so the switch is already on when the speeds are worked out again.
    // Without a ready player there is nothing to refresh.
    if (const Ref<Player> player = GameMainController::ReadyPlayer()) player->ReloadSpeedAndAtkSpeed();
}

void NonProductExpPlus::ActivateAfterAds() {
    ProductBase::ActivateAfterAds();
    // StoreSys keeps its percentage once worked out, so a kept 250 would hide the boost; after
    // Reload the next call gives 300, before any web bonus.
    StoreSys::Instance()->Reload();
}

}  // namespace gf
