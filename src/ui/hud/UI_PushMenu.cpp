/*
 * Shows or hides two buttons and a row of boost icons, and keeps the two layout groups off except
 * for a few frames after a change. CheckPush and CheckBuff compare the wanted state with the shown
 * one through Show, and call StartLayout only on a difference. OnCreate has to run first, since it
 * fills the parts and the icon list that the other methods use.
 */
#include "ui/hud/UI_PushMenu.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/gift/DbHelperGift.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/Layout.h"
#include "features/boss/UI_BossMenu.h"
#include "field/actor/Player.h"
#include "rules/PlayingData.h"
#include "rules/boost/Products.h"
#include "ui/button/CommonButton.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr int kLayoutFrames = 3;

template <class Boost>
const ProductBase& The() {
    return *Boost::Instance();
}

// The key names the icon's part, and the key plus "_time" its label, so "exp" needs both "exp" and
// "exp_time". CheckBuff pairs icons_[i] with kBoosts[i], so the icons must keep this order.
constexpr struct {
    const char* key;
    const ProductBase& (*boost)();
} kBoosts[] = {
    {"exp", The<NonProductExpPlus>},        {"drop", The<NonProductDropPlus>},
    {"gold", The<NonProductGoldPlus>},      {"atk", The<NonProductAtkPlus>},
    {"spd", The<NonProductAtkSpdPlus>},     {"autoatk", The<ProductAutoAtk>},
    {"autoitem", The<ProductAutoItem>},     {"timex2", The<ProductX2Speed>},
    {"atkbreak", The<ProductDmgLimit>},     {"magicbreak", The<ProductMagicLimit>},
    {"luckybreak", The<ProductLuckyLimit>}, {"atkspdbreak", The<ProductAtkSpdLimit>},
    {"speedbreak", The<ProductSpdLimit>},   {"statusplus", The<ProductMoreStatus>},
};

/// True when that changed anything.
bool Show(Object& object, bool shown) {
    if (object.IsActiveSelf() == shown) return false;
    object.SetActive(shown);
    return true;
}

}  // namespace

void UI_PushMenu::OnCreate() {
    const Ref<ObjectPart> parts = object().Get<ObjectPart>();
    lvupBtn = parts->Get<CommonButton>("lvup_btn");
    giftBtn = parts->Get<CommonButton>("gift_btn");
    top = parts->Get<Layout>("top_group");
    btm = parts->Get<Layout>("btm_group");
    for (const auto& row : kBoosts) {
        icons_.push_back({parts->Get(row.key), parts->Get<Label>(std::string(row.key) + "_time")});
    }

    lvupBtn->pointerUpAction = [this] {
        UIManager::Open(&UIManager::OpenStatusMenu);
        ExClass::Off(lvupBtn);
    };
    giftBtn->pointerUpAction = [this] {
        UIManager::Open(&UIManager::OpenGiftMenu);
        ExClass::Off(giftBtn);
    };
    EnableLayouts(false);
}

void UI_PushMenu::PushLvBtn() {
    ExClass::On(lvupBtn);
    StartLayout();
}

void UI_PushMenu::CheckPush() {
    if (!UI_BossMenu::IsBattlingBoss) StartRoutine(CheckButtons());
}

Routine UI_PushMenu::CheckButtons() {
    co_await WaitUntil([] { return GameMainController::ReadyPlayer() && PlayingData::Instance()->IsReady; });
    bool LayOutChange = Show(lvupBtn->object(), PlayingData::Instance()->CurrentPlayerStatusPoint > 0);
    // With |= the gift button is updated even when the first button has already changed; || would
    // skip it.
    LayOutChange |= Show(giftBtn->object(), DbHelperGift::Instance()->AnyGift());
    if (LayOutChange) StartLayout();
}

void UI_PushMenu::CheckBuff() {
    bool BtmLayOutChange = false;
    for (size_t index = 0; index < icons_.size(); ++index) {
        const ProductBase& boost = kBoosts[index].boost();
        BtmLayOutChange |= Buff(icons_[index], boost.IsShowIcon(), boost.TimeLeft());
    }
    if (BtmLayOutChange) StartLayout();
}

bool UI_PushMenu::Buff(BoostIcon& icon, bool isEffectOn, int leftSec) {
    const int minutes = leftSec / 60;
    // The label is rewritten only when the whole minute differs: 125 and 121 seconds both give 2,
    // and 119 gives 1. While the effect is off the exchange is skipped, so the buffer still
    // matches the text.
    if (isEffectOn && std::exchange(icon.buffer, minutes) != minutes) icon.text->SetText(Format("{0}m", minutes));
    return Show(*icon.ob, isEffectOn);
}

void UI_PushMenu::StartLayout() {
    // An earlier run left alive would switch the layouts off in the middle of the new one's three
    // frames.
    layout_.Stop();
    layout_ = StartRoutine(ReloadLayout());
}

Routine UI_PushMenu::ReloadLayout() {
    EnableLayouts(true);
    for (int frame = 0; frame < kLayoutFrames; ++frame) co_await EndOfFrame();
    EnableLayouts(false);
}

void UI_PushMenu::EnableLayouts(bool on) {
    btm->SetEnabled(on);
    top->SetEnabled(on);
}

}  // namespace gf
