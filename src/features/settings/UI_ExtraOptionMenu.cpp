/*
 * Shows a button for each entry of kBoosters and decides on a tap whether to flip the boost or
 * offer an advert for it. InitFn first deals with the entries barred from boss battles; outside
 * such battles ReInit then lights and wires the buttons. SetSwitch stores the flag before running
 * afterSwitch, which reads it. The state lives in the product singletons, so ReInit can redraw
 * from them after an advert.
 */
#include "features/settings/UI_ExtraOptionMenu.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "engine/base/Format.h"
#include "engine/object/Clock.h"
#include "features/boss/UI_BossMenu.h"
#include "field/actor/Player.h"
#include "online/InternetStatus.h"
#include "rules/boost/AdsManager.h"
#include "rules/boost/Products.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum MTEXT_NUM;
using ExClass::Text;

// Gives each product the same plain function type, so that its address fits in the constexpr
// table. Instance is called at each use, not when the table is built.
template <class Product>
ProductBase& BoostOf() {
    return *Product::Instance();
}

void ShowAutoAttack() { SubMenuManager::Instance()->ReloadAutoAtkBtn(); }

void ApplyGameSpeed() { Clock::SetTimeScale(ProductX2Speed::Instance()->isActive ? 2 : 1); }

void ReloadSpeeds() {
    if (const Ref<Player> player = GameMainController::ReadyPlayer()) player->ReloadSpeedAndAtkSpeed();
}

// Switch entries can be flipped whenever their boost has effect. SwitchOutsideBossBattles entries
// are also forced off and hidden during a boss battle. NoSwitch entries light up while they have
// effect, and a tap then does nothing.
enum class Kind { Switch, SwitchOutsideBossBattles, NoSwitch };

constexpr struct Booster {
    const char* key;
    ProductBase& (*boost)();
    Kind kind = Kind::Switch;
    void (*afterSwitch)() = nullptr;
} kBoosters[] = {
    {"autoAtk", BoostOf<ProductAutoAtk>, Kind::SwitchOutsideBossBattles, ShowAutoAttack},
    {"autoItem", BoostOf<ProductAutoItem>, Kind::SwitchOutsideBossBattles},
    {"speedX2", BoostOf<ProductX2Speed>, Kind::SwitchOutsideBossBattles, ApplyGameSpeed},
    {"expX2", BoostOf<NonProductExpPlus>, Kind::NoSwitch},
    {"atkX2", BoostOf<NonProductAtkPlus>, Kind::NoSwitch},
    {"moveSpeed10", BoostOf<ProductSpdLimit>, Kind::Switch, ReloadSpeeds},
    {"atkSpdLimitBreak", BoostOf<ProductAtkSpdLimit>, Kind::Switch, ReloadSpeeds},
    {"damageLimitBreak", BoostOf<ProductDmgLimit>},
    {"luckyBreak", BoostOf<ProductLuckyLimit>},
    {"castTimeLimitBreak", BoostOf<ProductMagicLimit>},
    {"moreStatus", BoostOf<ProductMoreStatus>, Kind::NoSwitch},
};

void SetSwitch(const Booster& booster, bool on) {
    booster.boost().isActive = on;
    if (booster.afterSwitch) booster.afterSwitch();
}

}  // namespace

void UI_ExtraOptionMenu::InitParts() {
    for (const char* key : {"close_btn", "close_bg"}) OnClick(key, [this] { Close(); });
}

Routine UI_ExtraOptionMenu::InitFn() {
    co_await NextFrame();
    for (const Booster& booster : kBoosters) {
        if (booster.kind != Kind::SwitchOutsideBossBattles) continue;
        // Hiding the button would leave the boost running, so it is switched off as well, with its
        // afterSwitch: for speedX2 the time scale returns to 1.
        if (UI_BossMenu::IsBattlingBoss) SetSwitch(booster, false);
        Part(booster.key)->SetActive(!UI_BossMenu::IsBattlingBoss);
    }
    if (!UI_BossMenu::IsBattlingBoss) ReInit();
}

void UI_ExtraOptionMenu::ReInit() {
    for (const Booster& booster : kBoosters) {
        const Ref<CommonButton> button = Part<CommonButton>(booster.key);
        button->SetIsActived(booster.kind == Kind::NoSwitch ? booster.boost().HasEffect() : booster.boost().isActive);
        button->pointerUpAction = [this, &booster, button] {
            ProductBase& boost = booster.boost();
            // Effect is checked at the tap, not when the button was wired, so a boost that has run
            // out since then leads to the advert. This comes before the NoSwitch test, so those
            // entries can be started too.
            if (!boost.HasEffect()) return OfferAdvert(boost);
            if (booster.kind == Kind::NoSwitch) return;
            SetSwitch(booster, !boost.isActive);
            button->SetIsActived(boost.isActive);
        };
    }
}

void UI_ExtraOptionMenu::OfferAdvert(ProductBase& boost) {
    const Ref<GlobalMenuManager> dialogs = GlobalMenuManager::Instance();
    if (!InternetStatus::Instance()->IsUseInternetTime()) {
        dialogs->ShowAlert(Text(UI_ALERT_MSG_ErrorPleasecheckyourinternetconnection));
        InternetStatus::Instance()->ReInit();
        return;
    }
    // The boost is activated even if the menu has gone by the time the advert ends; only the
    // redraw depends on the menu.
    const auto reward = [&boost, menu = Ref<UI_ExtraOptionMenu>(this)] {
        boost.ActivateAfterAds();
        if (menu) menu->ReInit();
    };
    // A timerSec of 1800 would be shown as 30.
    const std::string minutes = ToText(ProductBase::timerSec / 60) + Text(UI_COMMON_Min);
    dialogs->ShowAlert(
        Format(Text(UI_MENU_SHOP_AlertAdsConfirm), minutes, boost.title), "", nullptr,
        [reward] { AdsManager::Instance()->ShowAds(reward); }, [] {});
}

}  // namespace gf
