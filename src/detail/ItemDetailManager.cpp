/*
 * Opens detail windows from a pool, has a helper chosen by record type fill them, and returns them
 * to the pool on closing. lastRefDetailObj is the stack that the routines share: an entry goes in
 * before its window is filled, is marked while closing, and leaves after the release. Since a
 * window can be closed during a wait, the opening steps ask IsOpen again before going on. Opening
 * runs under the lock screen, which DoShowDetail takes down at its end. The rank-up window is kept
 * apart: there is one at a time, cloned and later destroyed.
 */
#include "detail/ItemDetailManager.h"

#include <algorithm>
#include <ranges>

#include "combat/skill/SkillManager.h"
#include "core/ExClass.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/PoolBase.h"
#include "data/db/DbInstance.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/InventoryHelper.h"
#include "detail/character/ItemDetailCharacterHelper.h"
#include "detail/helper/ItemDetailCardHelper.h"
#include "detail/helper/ItemDetailEquipHelper.h"
#include "detail/helper/ItemDetailItemHelper.h"
#include "detail/helper/ItemDetailNewsHelper.h"
#include "detail/helper/ItemDetailShopHelper.h"
#include "detail/helper/ItemDetailSkillHelper.h"
#include "detail/rankup/UpgradeCardMenuManagerNew.h"
#include "detail/rankup/UpgradeEquipMenuManagerNew.h"
#include "inventory/InventoryDataUI.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "ui/InputMenu.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"
#include "ui/widget/ScrollRectControlHelper.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

// The three LIB types share the helpers of EQUIPMENT, CARD and CHARACTER. A null result tells
// CoreShowDetail to hide the window's sections instead of filling them.
std::shared_ptr<ItemDetailHelperBase> HelperFor(INVENTORY_TYPE type, Ref<Component> host) {
    switch (type) {
        case EQUIPMENT:
        case LIBEQ: return std::make_shared<ItemDetailEquipHelper>(host);
        case CARD:
        case LIBCARD: return std::make_shared<ItemDetailCardHelper>(host);
        case CHARACTER:
        case LIBCHAR: return std::make_shared<ItemDetailCharacterHelper>(host);
        case ITEM: return std::make_shared<ItemDetailItemHelper>(host);
        case SHOP: return std::make_shared<ItemDetailShopHelper>(host);
        case SKILL: return std::make_shared<ItemDetailSkillHelper>(host);
        case NEWS: return std::make_shared<ItemDetailNewsHelper>(host);
        default: return nullptr;
    }
}

/// What a window's comment board is about.
struct ChatSubject {
    CHAT_TYPE type;
    int innerId;
    std::string title;
};

// SKILL has to be tested first: such a record is read through cardData, so the later cardData test
// would make it a CARD subject with another id. A SKILL record must have both cardData and its
// activeSkill.
std::optional<ChatSubject> SubjectOf(const InventoryDataUI& record) {
    if (record.inventoryType == SKILL) {
        const MActiveSkill& skill = *record.cardData->activeSkill;
        return ChatSubject{CHAT_TYPE::SKILL, skill.id, skill.name()};
    }
    if (record.eqData) return ChatSubject{CHAT_TYPE::EQUIPMENT, record.eqData->GetItemID(), record.GetName()};
    if (record.cardData) return ChatSubject{CHAT_TYPE::CARD, record.cardData->GetItemID(), record.GetName()};
    if (record.playerData) {
        return ChatSubject{CHAT_TYPE::MONSTER, record.playerData->baseMonsterData->id, record.GetName()};
    }
    if (record.itemData) return ChatSubject{CHAT_TYPE::ITEM, record.itemData->item->id, record.GetName()};
    return std::nullopt;
}

// The shield goes up before the animation, so that the window takes no presses while it plays out.
// Both kinds of window close through here.
Routine AnimateOut(Ref<Object> window) {
    ExClass::Parts(window)->Get("shield")->SetActive(true);
    co_await window->Get<SpriteSheetGroupPlayer>()->Off();
}

}  // namespace

Routine ItemDetailManager::FindRoot() {
    co_await WaitUntil(DbInstance::IsReady);
    const Ref<UIManager> ui = UIManager::Instance();
    // Passes at once when there is no UIManager, and also if it disappears during the wait; the
    // root is then the object named Canvas.
    co_await WaitUntil([ui] { return !ui || ui->uiRoot; });
    rootObj = ui ? ui->uiRoot : Object::FindActive("Canvas");
}

// Goes from newest to oldest and skips entries whose window is gone. A closing window still counts
// until CloseDetail erases its entry, so IsShowingDetail stays true during the closing animation.
Ref<Object> ItemDetailManager::Topmost(std::optional<INVENTORY_TYPE> invType) const {
    for (const DetailMenuRef& entry : lastRefDetailObj | std::views::reverse) {
        if (entry.window && (!invType || entry.invType == *invType)) return entry.window;
    }
    return nullptr;
}

// Null is never open, even if the search matches an entry whose window is gone.
bool ItemDetailManager::IsOpen(Ref<Object> window) const {
    const auto entry = std::ranges::find(lastRefDetailObj, window, &DetailMenuRef::window);
    return window && entry != lastRefDetailObj.end() && !entry->isClosing;
}

void ItemDetailManager::ShowDetail(Record invenToryData, bool ViewOnly) {
    if (SkillManager::IsCharging) return;
    GlobalMenuManager::Instance()->ShowLockMsg(
        WhileAlive([this, invenToryData, ViewOnly] { StartRoutine(DoShowDetail(invenToryData, ViewOnly)); }));
}

Routine ItemDetailManager::ShowDetailIE(Record invenToryData, bool ViewOnly) {
    // On this component, so that the lock screen comes down even if the caller goes away.
    if (!SkillManager::IsCharging) co_await StartRoutine(LockAndShowDetail(invenToryData, ViewOnly));
}

Routine ItemDetailManager::LockAndShowDetail(Record record, bool viewOnly) {
    // The flag is shared with the callback, which can then still write to it if this routine has
    // ended first.
    const auto locked = std::make_shared<bool>(false);
    GlobalMenuManager::Instance()->ShowLockMsg([locked] { *locked = true; });
    co_await WaitUntil([locked] { return *locked; });
    co_await DoShowDetail(record, viewOnly);
}

Routine ItemDetailManager::DoShowDetail(Record record, bool viewOnly) {
    const Ref<Object> window = ObjectPool::Instance()->GetNormal(PoolEnum::detailMenu);
    // The entry must exist before CoreShowDetail runs, because IsOpen looks it up there and would
    // otherwise stop the filling halfway.
    lastRefDetailObj.push_back({window, record->inventoryType});
    window->SetName("detailMenu");
    window->SetParent(rootObj, Keep::LocalPlacement);
    co_await CoreShowDetail(window, record, viewOnly);
    if (IsOpen(window)) co_await window->Get<SpriteSheetGroupPlayer>()->On();
    if (IsOpen(window)) ScrollRectControlHelper::LockScroll(window);
    // Reached even if the window was closed in the meantime, since the lock was raised before this
    // routine began.
    GlobalMenuManager::Instance()->HideLockMsg();
}

// Serves both the first showing and a refill, so the button actions are assigned anew each time,
// bound to the given window.
Routine ItemDetailManager::CoreShowDetail(Ref<Object> window, Record record, bool viewOnly) {
    std::optional<ChatSubject> chat;
    if (const auto helper = HelperFor(record->inventoryType, this)) {
        co_await helper->InitData(window, record, viewOnly);
        chat = SubjectOf(*record);
    } else {
        // These still show the last record that this pooled window held.
        for (const char* key : {"commontop", "middle_btn_group", "main_viewport_content", "bottom"}) {
            ExClass::Parts(window)->Get(key)->SetActive(false);
        }
    }
    // InitData may have waited long enough for the window to be closed and handed back to the
    // pool, so its parts are left alone from here on.
    if (!IsOpen(window)) co_return;

    const Ref<ObjectPart> parts = ExClass::Parts(window);
    parts->Get("chat_btn")->SetActive(chat.has_value());
    // Reads chat without a test; hiding the button when there is no subject is what keeps this
    // from running on an empty one.
    parts->Get<CommonButton>("chat_btn")->pointerUpAction = [chat] {
        if (const auto hub = SubMenuManager::Instance()) hub->ShowChat(chat->type, chat->innerId, chat->title);
    };
    for (const char* key : {"close_btn", "nofadebg"}) {
        parts->Get<CommonButton>(key)->pointerUpAction =
            WhileAlive([this, window] { StartRoutine(CloseDetail(window)); });
    }
    co_await InventoryHelper::InitScroll(object());
    co_await NextFrame();
}

void ItemDetailManager::ReloadDetail(Record invenToryData, Ref<Object> window) {
    StartRoutine(DoReloadDetail(std::move(invenToryData), window));
}

Routine ItemDetailManager::DoReloadDetail(Record record, Ref<Object> window) {
    // A null record, a null window or one that is already closing is ignored, so ReloadDetail can
    // be called with an empty stack.
    if (record && IsOpen(window)) co_await CoreShowDetail(window, record, /*viewOnly=*/false);
}

Routine ItemDetailManager::CloseDetail(Ref<Object> detailObj) {
    if (!IsOpen(detailObj)) co_return;
    // Marked before the first wait, so a second call during the animation stops at the IsOpen test
    // and the window is released once.
    std::ranges::find(lastRefDetailObj, detailObj, &DetailMenuRef::window)->isClosing = true;
    co_await AnimateOut(detailObj);
    if (detailObj) detailObj->Get<PoolBase>()->Release();
    // Searched for again by window, because other windows may have been pushed or erased during
    // the animation and an iterator kept from before could be invalid.
    std::erase_if(lastRefDetailObj, [&](const DetailMenuRef& entry) { return entry.window == detailObj; });
    co_await NextFrame();
}

// With no match Topmost gives null, which CloseDetail ignores. If the match is already closing,
// nothing more happens: the window beneath it stays open.
void ItemDetailManager::ForceCloseDetail(std::optional<INVENTORY_TYPE> invType) {
    StartRoutine(CloseDetail(Topmost(invType)));
}

void ItemDetailManager::ShowRankupWin(std::shared_ptr<IUpgradeData> invenToryData) {
    if (lastRefRankupObj) return;
    GlobalMenuManager::Instance()->ShowLockMsg(WhileAlive([this, invenToryData] {
        // Tested again because two requests can both pass the first test before either callback
        // has made a window.
        if (!lastRefRankupObj) StartRoutine(DoShowRankupWin(invenToryData));
    }));
}

Routine ItemDetailManager::DoShowRankupWin(std::shared_ptr<IUpgradeData> data) {
    const Ref<Object> window = InputMenu::Instance()->GetMenuObject(InputMenu::MENU::upgradepopupgroup)->Clone(rootObj);
    // Stored before the animation is awaited, so further requests are turned away while the window
    // is still opening.
    lastRefRankupObj = window;
    if (dynamic_cast<SkillData*>(data.get())) {
        window->Add<UpgradeCardMenuManagerNew>()->baseData = data;
    } else if (dynamic_cast<EquipmentData*>(data.get())) {
        window->Add<UpgradeEquipMenuManagerNew>()->baseData = data;
    }
    co_await StartRoutine(window->Get<SpriteSheetGroupPlayer>()->On());
    GlobalMenuManager::Instance()->HideLockMsg();
}

void ItemDetailManager::CloseRankupWin() {
    // The handle stops a second close from running beside the first; the later one would find
    // lastRefRankupObj already null when it came to Destroy.
    if (lastRefRankupObj && !rankupClosing_) rankupClosing_ = StartRoutine(DoCloseRankupWin());
}

Routine ItemDetailManager::DoCloseRankupWin() {
    co_await AnimateOut(lastRefRankupObj);
    // Clearing the reference lets ShowRankupWin open a new window; until then, requests made
    // during the closing animation are dropped.
    std::exchange(lastRefRankupObj, nullptr)->Destroy();
}

void ItemDetailManager::ReloadRankupWin() {
    const auto menu = lastRefRankupObj ? lastRefRankupObj->Get<UpgradeMenuCoreManagerNew>() : nullptr;
    if (menu) menu->ReInitItemList();
}

}  // namespace gf
