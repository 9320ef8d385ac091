/*
 * Fills a detail window from one record, and afterwards keeps the window and the player's data in
 * step with what was changed. InitData stores the record and the window in the helper, and the
 * part lookups, buttons and later actions read them from there. Work that outlasts a call goes
 * through Start or Keeping, which hold the helper alive. After a change, ReloadAllData refreshes
 * the player's state, and ReloadWindow fetches a fresh record and gives it to ItemDetailManager
 * for the same window.
 */
#include "detail/helper/ItemDetailHelperBase.h"

#include <algorithm>

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/ItemDetailManager.h"
#include "engine/base/Format.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "field/actor/Player.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/InventoryManagerBase.h"
#include "inventory/icon/RecordPictures.h"
#include "rules/CharacterParameter.h"
#include "rules/PlayingData.h"
#include "ui/button/ButtonGroup.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

// A member routine holds only a bare `this`. The shared pointer is a parameter, so it is stored in
// this coroutine's frame and the helper lives until the inner routine has ended.
Routine WithHelper([[maybe_unused]] std::shared_ptr<ItemDetailHelperBase> keptAlive, Routine routine) {
    co_await routine;
}

/// The list that holds a fresh copy of the record.
INVENTORY_TYPE ListOf(const InventoryDataUI& record) {
    const INVENTORY_TYPE type = record.inventoryType;
    // A card shown from any list but the skills and the card library is looked up under CARD, a
    // shop offer included. Equipment and characters have no such fallback: from another list they
    // give NONE, unless the record also has item data.
    if (record.cardData) return type == SKILL || type == LIBCARD ? type : CARD;
    if (record.eqData && (type == EQUIPMENT || type == LIBEQ)) return type;
    if (record.playerData && (type == CHARACTER || type == LIBCHAR)) return type;
    return record.itemData ? ITEM : NONE;
}

}  // namespace

Routine ItemDetailHelperBase::InitData(Ref<Object> detailObj, Record record, bool viewOnly) {
    // Both are set before anything else, because Part and SetLabel find their targets through
    // _detailObj.
    _invData = record;
    _detailObj = detailObj;
    // A pooled window keeps these from the last record that it showed.
    const Ref<Object> content = ExClass::Clear(Part("main_viewport_content"));
    content->Get<Label>()->SetEnabled(false);
    content->Get<Label>()->SetText("");
    content->GetOrAdd<Box>()->margin = {};
    SetLabel("infotext", "");
    Part("infotext")->SetActive(false);
    record->_isViewMode = viewOnly;

    co_await InitTopContent(detailObj, record);
    // The window may have closed while the top block was loading. Filling it further would write
    // into an object that the pool may hand to another record.
    if (!IsWindowOpen()) co_return;
    InitMainContent(detailObj, record);
    InitDetailTopBtn(detailObj, record);
    viewOnly ? ClearBottomBtn(detailObj) : InitBottomBtn();
    myInvType = record->inventoryType;
    co_await NextFrame();
}

Routine ItemDetailHelperBase::InitTopContent(Ref<Object>, Record) { return OneFrame(); }

void ItemDetailHelperBase::InitDetailTopBtn(Ref<Object>, Record) { Part("middle_btn_group")->SetActive(false); }

Routine ItemDetailHelperBase::OneFrame() { co_await NextFrame(); }

void ItemDetailHelperBase::Start(Routine routine) {
    // Nothing is started once the host is gone. shared_from_this needs a helper that a shared_ptr
    // already owns, so this cannot be called from a constructor.
    if (routineHost) routineHost->StartRoutine(WithHelper(shared_from_this(), std::move(routine)));
}

ItemDetailHelperBase::Action ItemDetailHelperBase::Keeping(Action action) {
    // The returned function owns a reference to the helper, so a `this` captured in `action` stays
    // valid for as long as a button or an alert holds the function.
    return [keptAlive = shared_from_this(), action = std::move(action)] { action(); };
}

// The window's parts.

Ref<Object> ItemDetailHelperBase::Part(std::string_view key) const { return ExClass::Parts(_detailObj)->Get(key); }

void ItemDetailHelperBase::SetLabel(std::string_view key, std::string text) const {
    Part<Label>(key)->SetText(std::move(text));
}

Routine ItemDetailHelperBase::ShowTop(Record record, std::string name, std::string detail, int count) {
    SetLabel("title_text", "");
    SetLabel("name_text", std::move(name));
    SetLabel("detail_text", std::move(detail));
    // The label is looked up now but used when the icon arrives, so it is tested again there in
    // case the window has gone.
    co_await record->GetIcon([image = Part<Image>("item_img")](SpritePtr icon) {
        if (image) image->SetSprite(std::move(icon));
    });
    SpritePtr face = co_await LoadCardPortrait(record);
    ShowIfAny(Part<Image>("card_face"), std::move(face));
    Part<Image>("item_frame")->SetSprite(record->GetFrameIcon());
    SetLabel("item_count_text", Format("x {0}", count));
    // A count of 1 hides the label, and 2 shows "x 2". The text is set in both cases, so none is
    // left over from an earlier record.
    Part("item_count_text")->SetActive(count > 1);
}

std::string ItemDetailHelperBase::Tagged(const std::string& name, const std::string& tag) {
    return Format("{0} <size=7><color=#2287B0>[{1}]</color></size>", name, tag);
}

void ItemDetailHelperBase::SetContentHeight(float height) const {
    Part<LayoutElement>("content_group")->preferredHeight = height;
    Part<LayoutElement>("main_viewport_content")->minHeight = height;  // For the rows to spread over.
}

Routine ItemDetailHelperBase::ShowRows(RowLines rows, Action onBuySkill, int buySlot) {
    CommonMenuHelper::InitContent(ExClass::Clear(Part("main_viewport_content")), rows, onBuySkill, buySlot);
    co_await CommonMenuHelper::InitScroll(Part("content_group"));
}

Ref<Object> ItemDetailHelperBase::ClearTabs() const {
    const Ref<Object> tabs = Part("middle_btn_group");
    tabs->SetActive(true);
    // Removed at once, so that a caller can add its own group in the same step without meeting the
    // old one.
    if (const Ref<ButtonGroup> group = tabs->Get<ButtonGroup>()) group->DestroyComponentNow();
    return ExClass::Clear(tabs);
}

bool ItemDetailHelperBase::IsWindowOpen() const { return ItemDetailManager::Instance()->IsOpen(_detailObj); }

void ItemDetailHelperBase::ShieldWindow() const {
    if (IsWindowOpen()) Part("shield")->SetActive(true);
}

void ItemDetailHelperBase::CloseWindow() {
    if (const auto manager = ItemDetailManager::Instance()) Start(manager->CloseDetail(_detailObj));
}

// Changes to what the player owns.

bool ItemDetailHelperBase::Sell(int price, const std::function<bool()>& remove) {
    Transaction transaction;
    // The removal comes first, and when it answers false no coins move. UseCoin takes an amount to
    // spend, so a price of 50 is passed as -50 and adds 50 to the purse.
    return remove() && DbHelperPlayer::Instance()->UseCoin(kWalletId, -price) && transaction.Commit();
}

void ItemDetailHelperBase::ReloadAllDataStatic(bool quickLoad, Action callback) {
    const Ref<SubMenuManager> hub = SubMenuManager::Instance();
    const Ref<PlayingData> playing = PlayingData::Instance();
    // The main menu below is reloaded even when this test fails. The quick path runs the callback
    // at once, before the stats, while the full path leaves it to PlayingData.
    if (const Ref<Player> player = GameMainController::ReadyPlayer(); player && playing) {
        if (quickLoad) {
            ExClass::Call(std::move(callback));
            player->charparam()->Reload();
        } else {
            playing->Reload(std::move(callback));
            if (hub) hub->ReloadSkillUI();
        }
    }
    if (hub) hub->ReloadMainMenu();
}

void ItemDetailHelperBase::ReloadAllData(bool quickLoad) {
    // The type is copied rather than read through `this`, since the full reload may call back
    // after the helper has gone.
    ReloadAllDataStatic(quickLoad, [type = myInvType] { InventoryManagerBase::IsDataChange[type] = true; });
}

RoutineOf<ItemDetailHelperBase::Record> ItemDetailHelperBase::FindRecord(
    INVENTORY_TYPE type, std::function<bool(const InventoryDataUI&)> matches) {
    // Captured by reference below, which holds because it lives in this coroutine's frame until
    // the awaited call has ended. It stays null when nothing matches.
    Record found;
    co_await InventoryDataConnector::GetInventoryData(type, [&](Rows<InventoryDataUI> records) {
        const auto first = std::ranges::find_if(records, [&](const Record& record) { return matches(*record); });
        if (first != records.end()) found = *first;
    });
    co_return found;
}

Routine ItemDetailHelperBase::ReloadWindow(Record record) const {
    // A record that belongs to no list leaves the window as it is.
    if (ListOf(*record) != NONE) co_await ReloadWindowOf(ListOf(*record), record->inventoryId);
}

Routine ItemDetailHelperBase::ReloadWindowOf(INVENTORY_TYPE type, int id) const {
    // This method is no coroutine: the window is chosen at the call, and the callback below
    // carries copies, so it does not touch the helper when it runs.
    const Ref<ItemDetailManager> manager = ItemDetailManager::Instance();
    // The rank-up window's helper has filled no window, and works for the one beneath it.
    const Ref<Object> window = _invData ? _detailObj : manager->LastObject();
    // In the same step as the reading, so that no press can come between a change and the buttons that follow from it.
    return InventoryDataConnector::GetInventoryData(type, [=](Rows<InventoryDataUI> records) {
        const auto fresh = std::ranges::find(records, id, &InventoryDataUI::inventoryId);
        if (fresh != records.end()) {
            manager->ReloadDetail(*fresh, window);
        } else if (type == ITEM) {
            // The last of a stack has been used up. The callback cannot wait for the closing, so
            // the manager runs it as a routine of its own. Other types keep their window when the
            // row is missing.
            manager->StartRoutine(manager->CloseDetail(window));
        }
    });
}

}  // namespace gf
