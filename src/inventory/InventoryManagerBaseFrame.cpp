/*
 * Sets up the frame around an inventory tab: titles, window shape, visible groups, swap and close
 * buttons, and the money line. Two tables at the top hold bit sets of INVENTORY_TYPE; SwitchMode
 * applies the first to the groups, then InitSwapMenu applies the second to the swap buttons.
 * RequestSwap throttles a change of tab and starts DoSwapMenu, which switches the menu off,
 * destroys this component and has a callback add the next tab to the same object. The mode methods
 * only differ in the numbers they pass to Reshape.
 */
#include "inventory/InventoryManagerBase.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/LineLayout.h"
#include "field/actor/Player.h"
#include "inventory/store/InventoryAdsStoreManager.h"
#include "inventory/store/InventoryCoinStoreManager.h"
#include "inventory/store/InventoryStoreManager.h"
#include "inventory/tabs/InventoryCardManager.h"
#include "inventory/tabs/InventoryCharacterManager.h"
#include "inventory/tabs/InventoryEquipmentManager.h"
#include "inventory/tabs/InventoryGiftManager.h"
#include "inventory/tabs/InventoryItemManager.h"
#include "inventory/tabs/InventoryNewsManager.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "rules/CharacterParameter.h"
#include "rules/StoreHelper.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

constexpr float kThrottleSeconds = 1;
constexpr int kNormalColumns = 6;
constexpr float kListHeadHeight = 28;

/// A set of kinds.
template <class... Kind>
constexpr unsigned For(Kind... kinds) {
    // Each kind sets the bit at its own enum value, so kinds with values 0 and 2 give binary 101,
    // which is 5. With no kinds the fold yields 0. A value must stay below the bit width of
    // unsigned, or the shift is undefined.
    return (0u | ... | (1u << static_cast<int>(kinds)));
}

constexpr unsigned kOwned = For(EQUIPMENT, CARD, CHARACTER, ITEM);
constexpr unsigned kWithHeader = kOwned | For(SHOP, INGAMESHOP, GIFT);

// SwitchMode shows a group when its set holds the bit of the current kind. The empty set of
// extend_btn matches no kind, while the inverted set of item_count also matches kinds added to the
// enum later.
constexpr struct {
    const char* key;
    unsigned shownFor;
} kGroups[] = {
    {"main_content_top_menu", kOwned},
    {"main_content_top_menu_filtersort_group", kOwned},
    {"extend_btn", For()},
    {"top_group", kWithHeader},
    {"mid_menu_group", For(CARD, SKILL, LIBEQ, LIBCARD, LIBCHAR, GIFT)},
    {"top_equipment", For(EQUIPMENT)},
    {"top_card", For(CARD)},
    {"top_char", For(CHARACTER, ITEM)},
    {"top_userstatus", kWithHeader},
    {"equiping_label_group", For(EQUIPMENT, CARD, CHARACTER)},
    {"item_count", ~For(SHOP, INGAMESHOP)},  // Offers fill no bag.
};

struct SwapButton {
    const char* key;
    unsigned shownFor;
    const std::type_info& tab;
    void (InventoryManagerBase::*swap)();
};

template <class Tab>
SwapButton To(const char* key, unsigned shownFor) {
    // The type to compare and the method to call both come from Tab, so a row cannot light up for
    // one tab and lead to another.
    return {key, shownFor, typeid(Tab), &InventoryManagerBase::SwapMenu<Tab>};
}

const SwapButton kSwapButtons[] = {
    To<InventoryEquipmentManager>("swap_eq_btn", kOwned),
    To<InventoryCardManager>("swap_card_btn", kOwned),
    To<InventoryCharacterManager>("swap_char_btn", kOwned),
    To<InventoryItemManager>("swap_item_btn", kOwned),
    To<InventoryNewsManager>("swap_news_btn", For(GIFT, NEWS)),
    To<InventoryGiftManager>("swap_gift_btn", For(GIFT, NEWS)),
    To<InventoryAdsStoreManager>("swap_shop_btn", For(INGAMESHOP)),
    To<InventoryStoreManager>("swap_store_btn", For(INGAMESHOP)),
    To<InventoryCoinStoreManager>("swap_coin_btn", For(INGAMESHOP)),
};

}  // namespace

void InventoryManagerBase::InitTitle(MTEXT_NUM title) {
    parts()->Get<Label>("title_txt")->SetText(ExClass::Text(title));
    // The second title is optional; a tab without one gets only title_txt.
    if (FilterSortingTitleTxt) FilterSortingTitleTxt->SetText(ExClass::Text(title));
}

void InventoryManagerBase::InitLabel(const std::string& equipping, const std::string& inventory) {
    parts()->Get<Label>("equiping_label_text")->SetText(equipping);
    parts()->Get<Label>("inventory_label_text")->SetText(inventory);
    parts()->Get("inventory_label_group")->SetActive(!inventory.empty());
}

void InventoryManagerBase::SmallMenuMode() { Reshape({.size = {280, 330}, .listTop = 55, .listHeight = 220}); }

void InventoryManagerBase::ExtraSmallMenuMode() { Reshape({.size = {280, 150}, .listTop = 55, .listHeight = 90}); }

void InventoryManagerBase::NormalMenuMode() {
    Reshape({.size = {280, 350}, .listTop = 160, .listHeight = 145, .topGroupHeight = 120});
    // Only this mode sets the column count; the two small ones leave it as it was.
    GridColumnCount = kNormalColumns;
}

void InventoryManagerBase::Reshape(const WindowShape& shape) {
    parts()->Get<Box>("main_group")->SetSize(shape.size);
    parts()->Get<Box>("top_group")->ownSize.height = shape.topGroupHeight;
    const Ref<Box> list = parts()->Get<Box>("main_content_group");
    list->margin.top = shape.listTop;
    list->ownSize.height = shape.listHeight;
    // The smallest window has no room for a pager or a count below its list.
    const Ref<Object> footer = parts()->Get("footer");
    // The room left below the list decides: 350 - 160 - 145 = 45 in normal mode, 330 - 55 - 220 =
    // 55 in small mode and 150 - 55 - 90 = 5 in extra small mode.
    footer->SetActive(shape.size.y - shape.listTop - shape.listHeight >= footer->Get<Box>()->size().y);
    mainContentControl = parts()->Get<VerticalLayout>("main_content_control_group");
    mainContentControl->SetEnabled(true);
    // With nothing in use to show above it, the head of the list moves up into that room.
    parts()->Get<Box>("main_content_control_group")->margin.top = IsSellAble() ? 0 : -kListHeadHeight;
}

void InventoryManagerBase::SwitchMode() {
    ExClass::Clear(parts()->Get("mid_menu_group"));
    ExClass::Clear(parts()->Get("top_char"));
    // For GIFT, for example, top_group, mid_menu_group, top_userstatus and item_count come on and
    // the other groups go off.
    for (const auto& [key, shownFor] : kGroups) parts()->Get(key)->SetActive(shownFor & For(invType()));
    InitSwapMenu();
}

void InventoryManagerBase::InitSwapMenu() {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    // Without a ready player nobody counts as dead, so the buttons stay. A dead player hides all
    // of them.
    const bool dead = player && player->charparam()->IsDead();
    for (const SwapButton& entry : kSwapButtons) {
        const Ref<CommonButton> button = parts()->Get<CommonButton>(entry.key);
        button->object().SetActive(!dead && (entry.shownFor & For(invType())));
        // This is an exact match on the concrete class, so a class derived from a listed tab would
        // not mark that tab's button.
        button->SetIsActived(entry.tab == typeid(*this));
        OnClick(entry.key, [this, swap = entry.swap] { (this->*swap)(); });
    }
}

void InventoryManagerBase::RequestSwap(AddTab addTab) {
    // All tabs share the one swapmenu key, so a swap asked for by one also holds back the others
    // for kThrottleSeconds.
    TaskRunner::Instance()->ThrottleFirstTask(WhileAlive([this, addTab] { StartRoutine(DoSwapMenu(addTab)); }),
                                              kThrottleSeconds, ThrottleTask::swapmenu);
}

Routine InventoryManagerBase::DoSwapMenu(AddTab addTab) {
    // The first run sets the flag and goes on; a later one finds it set and ends, so the steps
    // below cannot run twice while the menu is still going off.
    if (std::exchange(leaving_, true)) co_return;
    Object& menu = object();
    co_await menu.Get<SpriteSheetGroupPlayer>()->Off();
    // The old tab goes before the new one is added, so the two never share the object. After this
    // line only menu and addTab are used; addTab is the routine's own copy, not a member.
    DestroyComponentNow();
    addTab(menu);
}

void InventoryManagerBase::InitCloseButtons() {
    for (const char* key : {"close_btn", "closebg"}) {
        OnClick(key, [this] {
            // Both buttons use the menu's instance id as key, so a press on each within the
            // interval starts one close.
            TaskRunner::Instance()->ThrottleFirstTask(WhileAlive([this] { StartRoutine(CloseDetail()); }),
                                                      kThrottleSeconds, object().instanceId());
        });
    }
}

void InventoryManagerBase::UpdateMoneyData() {
    // While this is set nothing is refreshed, not even the hub; a call after it is cleared has to
    // catch up.
    if (purseWaits) return;
    if (const auto hub = SubMenuManager::Instance()) hub->ReloadMainMenu();  // It shows the same purse.
    // SwitchMode decides whether this group is on, so it has to run before the figures can be
    // filled in.
    if (!parts()->Get("top_userstatus")->IsActiveSelf()) return;
    parts()->Get<Label>("gem_text")->SetText(ToText(StoreHelper::Instance()->GetCurrentGem(), "#,##0"));
    const auto wallet = DbHelperPlayer::Instance()->GetWallet();
    parts()->Get<Label>("coin_text")->SetText(ToText(wallet ? wallet->coin.value() : 0, "#,##0"));
}

void InventoryManagerBase::InitCoinGem() {
    OnClick("gem_btn", [this] { SwapMenu<InventoryStoreManager>(); });
    OnClick("coin_btn", [this] { SwapMenu<InventoryCoinStoreManager>(); });
}

void InventoryManagerBase::OnClick(std::string_view key, std::function<void()> action) {
    // The action is assigned, not appended, so InitSwapMenu can run on every mode switch without
    // one press firing several swaps.
    parts()->Get<CommonButton>(key)->pointerUpAction = WhileAlive(std::move(action));
}

}  // namespace gf
