/*
 * Builds the home screen: the captions, the click handlers, the gem and coin totals and the gift
 * alert. InitParts fetches the child groups and wires the buttons, then Reinit fills in the
 * figures, both when the menu opens and after a free draw. The buttons that open another menu come
 * mainly from one table, whose openers run as routines on UIManager. The arena and the free draw
 * ask a question first and act only on a yes.
 */
#include "features/home/UI_MainMenu.h"

#include "combat/drop/TakeItemManager.h"
#include "core/ExClass.h"
#include "data/gift/DbHelperGift.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TWallet.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "features/boss/MainMenuBossGroup.h"
#include "features/home/MainMenuCharGroup.h"
#include "features/home/MainMenuGachaGroup.h"
#include "features/item/UseItemManager.h"
#include "online/InternetStatus.h"
#include "rules/StoreHelper.h"
#include "rules/boost/AdsManager.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum MTEXT_NUM;
using ExClass::Text;

constexpr int kArenaFare = 2000;
constexpr int kCandyShopId = 6001;
constexpr int kFreeGachaItemId = 20002;

// The fare is charged before the warp, so a refused charge leaves the player where they are, with
// the alert for too few coins.
void EnterArena() {
    if (DbHelperPlayer::Instance()->UseCoin(kWalletId, kArenaFare)) {
        UseItemManager::Instance()->WarpToAny(MAPENUM::PUD_TOWN_1001_TOWER_ENT_04, "btm");
    } else {
        GlobalMenuManager::Instance()->ShowNotEnoughAlert(UI_Coin);
    }
}

// The last argument is an empty callback, so a refusal has no effect of its own.
void Ask(MTEXT_NUM question, std::function<void()> yes) {
    GlobalMenuManager::Instance()->ShowAlert(Text(question), "", nullptr, std::move(yes), [] {});
}

// The shop is chosen through a static field, so it must be set before the menu opens. This is a
// plain function and not a coroutine, so the assignment happens at the call itself.
Routine OpenCandyShop(UIManager& ui) {
    TakeItemManager::ShopId = kCandyShopId;
    return ui.OpenShopMenu(false);
}

// The openers capture nothing, which lets them convert to plain function pointers and the table
// stay constexpr. Each key must name a part of the menu that can be clicked.
constexpr struct {
    const char* key;
    MTEXT_NUM text;
    Routine (*open)(UIManager&);
} kInventoryButtons[] = {
    {"party", UI_MENU_CharaCustomize, [](UIManager& ui) { return ui.OpenCharMenu(); }},
    {"item", UI_MENU_Item, [](UIManager& ui) { return ui.OpenItemMenu(); }},
    {"equip", UI_MENU_Equipment, [](UIManager& ui) { return ui.OpenEquipMenu(); }},
    {"card", UI_MENU_Card, [](UIManager& ui) { return ui.OpenCardMenu(); }},
    {"skill", UI_MENU_Skill, [](UIManager& ui) { return ui.OpenSkillMenu(true, false); }},
    {"gift", UI_MENU_Gifts, [](UIManager& ui) { return ui.OpenGiftMenu(); }},
    {"lib_mon", UI_MENU_Character, [](UIManager& ui) { return ui.OpenLibCharMenu(); }},
    {"lib_eq", UI_MENU_Equipment, [](UIManager& ui) { return ui.OpenLibEquipMenu(); }},
    {"lib_card", UI_MENU_Card, [](UIManager& ui) { return ui.OpenLibCardMenu(); }},
    {"info_news", UI_MENU_News, [](UIManager& ui) { return ui.OpenNewsMenu(); }},
    {"shop_gem", UI_Gem, [](UIManager& ui) { return ui.OpenStoreMenu(); }},
    {"shop_gem2", UI_Gem, [](UIManager& ui) { return ui.OpenStoreMenu(); }},
    {"shop_gold", UI_Coin, [](UIManager& ui) { return ui.OpenCoinStoreMenu(); }},
    {"shop_gold2", UI_Coin, [](UIManager& ui) { return ui.OpenCoinStoreMenu(); }},
    {"shop_ads", UI_MENU_ADS, [](UIManager& ui) { return ui.OpenAdsStoreMenu(); }},
    {"shop_candy", UI_MENU_Candy, OpenCandyShop},
};

// Headings only: they get a caption and no click handler.
constexpr std::pair<const char*, MTEXT_NUM> kSections[] = {
    {"arena_text", UI_NPC_ArenaMode}, {"lib_text", UI_MENU_Library}, {"info_text", UI_MENU_Information},
    {"other_text", UI_MENU_Other},    {"shop_text", UI_MENU_Shop},
};

}  // namespace

// Reinit uses the three groups without checking them, so they have to be fetched here first.
void UI_MainMenu::InitParts() {
    chargroup = Part<MainMenuCharGroup>("char_group");
    gachaGroup = Part<MainMenuGachaGroup>("gacha_group");
    bossGroup = Part<MainMenuBossGroup>("boss_group");
    InitButton();
}

Routine UI_MainMenu::InitFn() {
    Reinit();
    co_await NextFrame();
}

// Gems and coins come from different places, StoreHelper and the wallet row. The format groups
// thousands and keeps a lone zero: 1234567 shows as 1,234,567 and 0 as 0.
void UI_MainMenu::Reinit() {
    chargroup->ReInit();
    gachaGroup->ReInit();
    bossGroup->ReInit();
    Part<Label>("gem_text")->SetText(ToText(StoreHelper::Instance()->GetCurrentGem(), "#,##0"));
    Part<Label>("coin_text")->SetText(ToText(DbHelperPlayer::Instance()->GetWallet()->coin, "#,##0"));
    Part("gift")->Find("alert")->SetActive(DbHelperGift::Instance()->AnyGift());
}

// Also runs through ReinitLang, so each caption is looked up again here instead of being kept.
void UI_MainMenu::InitButton() {
    for (const auto& [key, text] : kSections) Part<Label>(key)->SetText(Text(text));
    for (const auto& button : kInventoryButtons) {
        SetButton(button.key, Text(button.text), [open = button.open] {
            // Not on this menu, which may close while the lock screen is up.
            UIManager::Instance()->StartRoutine(open(*UIManager::Instance()));
        });
    }
    SetButton("arena", Text(UI_NPC_puddingarena), [] { Ask(UI_ALERT_MSG_ArenaWarp, EnterArena); });
    SetButton("back", Text(UI_NPC_back), [this] { Close(); });
    SetButton("info_map", Text(UI_MENU_Worldmap), [] { SubMenuManager::Instance()->ShowWorldMap(); });
    SetButton("info_login", Text(UI_MENU_Loginbonus), [] { SubMenuManager::Instance()->ShowLoginBonus(0); });
    SetButton("other_setting", Text(UI_MENU_Setting), [] { SubMenuManager::Instance()->ShowConfig(); });
    SetButton("free_gacha", Text(UI_MENU_FreeGacha), [this] { FreeGacha(); });
}

// The caption is optional: a button without a "text" child still gets its click handler.
void UI_MainMenu::SetButton(std::string_view key, const std::string& text, std::function<void()> clickAct) {
    if (const Ref<Object> label = Part(key)->Find("text")) label->Get<Label>()->SetText(text);
    OnClick(key, std::move(clickAct));
}

void UI_MainMenu::FreeGacha() {
    CommonButton::Delay(1);
    // The draw is bound with WhileAlive because the advert may end after this menu has gone.
    Ask(UI_ALERT_MSG_DoyouwanttowatchADSnforfreeGacha, [draw = WhileAlive([this] { DrawFreeGacha(); })] {
        // Tested when the player says yes, not when the question appears, as either state can
        // change in between.
        if (InternetStatus::Instance()->IsOnline() && AdsManager::Instance()->IsAdsReady()) {
            AdsManager::Instance()->ShowAds(draw);
        } else {
            GlobalMenuManager::Instance()->ShowAlert(Text(UI_ALERT_MSG_ErrorPleasecheckyourinternetconnection));
        }
    });
}

// The free draw is an ordinary item use: one free gacha item is granted, and the stack id that
// comes back is opened at once. UseItem only queues the work, so the refresh comes later through
// the callback. The callback ignores its flag, so the totals are also refreshed after an opening
// that failed.
void UI_MainMenu::DrawFreeGacha() {
    const int stack = DbHelperPlayer::Instance()->GetItem(kFreeGachaItemId, 1, false);
    UseItemManager::Instance()->UseItem(stack, WhileAlive([this](bool) { Reinit(); }));
}

}  // namespace gf
