/*
 * Runs an inventory tab from opening to release: it loads the records, has the pager cut them into
 * pages, builds a page of cells over several frames and wires the cells for taps and drags.
 * CommonInit does the opening steps in order, and OnUpdate later reloads when the flag for this
 * kind of tab is set. InitPager is the shared path for the opening and for reloads; it hands the
 * pager filtered and sorted records and gets a page back through InitContentItem. The `processing`
 * flag keeps two pages from being built at once, and the lock screen covers the waits.
 */
#include "inventory/InventoryManagerBase.h"

#include "core/ExClass.h"
#include "core/loop/TaskRunner.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/PoolBase.h"
#include "data/db/DbInstance.h"
#include "detail/CommonMenuHelper.h"
#include "detail/ItemDetailManager.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LineLayout.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/drag/DropArea.h"
#include "inventory/icon/AllIcon.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "ui/InputMenu.h"
#include "ui/button/CommonButton.h"
#include "ui/overlay/GlobalMenuManager.h"
#include "ui/widget/ScrollRectControlHelper.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

/// Only ever shown: nothing enforces it.
constexpr int kBagSize = 100;
constexpr int kRowSpacing = 5;
constexpr float kRowPadding = 5;
// With 5 columns a row of cells is 5 * 35 + 4 * 4 = 191 units wide, before the padding.
constexpr float kCellSize = 35, kCellSpacing = 4;
constexpr Insets kGridPadding{10, 5, 10, 5};
constexpr int kFewestCentredCells = 5;

}  // namespace

bool InventoryManagerBase::IsSellAble() const {
    return invType() == EQUIPMENT || invType() == CARD || invType() == CHARACTER || invType() == ITEM;
}

// Opening and closing.

Routine InventoryManagerBase::Start() {
    co_await WaitUntil([] { return DbInstance::IsReady(); });
    co_await SetUp();
}

Routine InventoryManagerBase::CommonInit(int itemPerPage) {
    // Lowered before the load, so that a change made while the tab is opening raises it again and
    // is picked up by OnUpdate.
    IsDataChange[invType()] = false;
    mainContent = parts()->Get("main_box_content");
    ClearList();
    SwitchMode();
    InitDropArea();
    co_await EndOfFrame();
    co_await EndOfFrame();

    mainContentControl->SetEnabled(false);
    InitBulkSell();
    pm = parts()->Get<PagerManager>("pager");
    pm->maxItemPerPage = itemPerPage;
    InitCloseButtons();
    InitFilterAndOrder();
    co_await InitTopContent();
    co_await InitMiddleContent();
    // opened_ is set after the first page; until then IsIdle is false and OnUpdate starts no
    // reload of its own.
    co_await InitPager(PagerManager::SETTING::RESETDATA_PAGE);
    opened_ = true;
}

void InventoryManagerBase::OnUpdate() {
    if (!IsIdle() || !IsDataChange[invType()]) return;
    if (ItemDetailManager::Instance()->IsShowingDetail(invType())) return;
    // Cleared before the reload and not after it: a change that arrives meanwhile then leads to
    // another reload instead of being lost.
    IsDataChange[invType()] = false;
    reloading_ = StartRoutine(ReLoad());
}

Routine InventoryManagerBase::ReLoad() {
    co_await InitTopContent();
    co_await InitPager(PagerManager::SETTING::RESETDATA);
}

Routine InventoryManagerBase::CloseDetail() {
    if (processing) co_return;
    // Makes IsIdle false, so OnUpdate begins no reload during the closing animation, and keeps
    // InitPager from playing the opening one.
    leaving_ = true;
    co_await EndFn();
    co_await object().Get<SpriteSheetGroupPlayer>()->Off();
    co_await AfterEndAniFn();
    object().Get<PoolBase>()->Release();
}

void InventoryManagerBase::OnDestroy() {
    // A close or a warp can cut a reload short, and the lock screen outlives the scene.
    if (holdsLock_ && GlobalMenuManager::Instance() && TaskRunner::Instance()) Unlock();
}

Routine InventoryManagerBase::EndFn() { co_await NextFrame(); }
Routine InventoryManagerBase::AfterEndAniFn() { co_await NextFrame(); }

Routine InventoryManagerBase::Lock() {
    // Set before the lock screen is asked for, so that OnDestroy takes it down even if the tab
    // goes while it is still appearing.
    holdsLock_ = true;
    return GlobalMenuManager::Instance()->ShowLockMsgIE();
}

void InventoryManagerBase::Lock(std::function<void()> action) {
    holdsLock_ = true;
    GlobalMenuManager::Instance()->ShowLockMsg(WhileAlive(std::move(action)));
}

void InventoryManagerBase::Unlock() {
    holdsLock_ = false;
    GlobalMenuManager::Instance()->HideLockMsg();
}

// Above the list.

Routine InventoryManagerBase::InitTopContent() {
    if (IsSellAble()) {
        co_await InitCurrentData();
        // A copy, so the list keeps the records that are not in use. DoFilter spares what is in
        // use, so this is complete even under a narrow filter.
        Records inUse = currentData;
        std::erase_if(inUse, [](const Record& record) { return !record->IsEquip(); });
        co_await DoInitTopContent(std::move(inUse));
    }
    UpdateMoneyData();
    InitCoinGem();
}

Routine InventoryManagerBase::InitMiddleContent() {
    if (invType() == CARD || invType() == SKILL || invType() == GIFT) co_await DoInitMiddleContent();
}

Routine InventoryManagerBase::DoInitTopContent(Records) { co_await NextFrame(); }
Routine InventoryManagerBase::DoInitMiddleContent() { co_await NextFrame(); }

void InventoryManagerBase::AddMiddleButton(MTEXT_NUM label, std::function<void()> action) {
    const Ref<Object> group = parts()->Get("mid_menu_group");
    group->SetActive(true);
    CommonMenuHelper::InitCommonBtn(group, ExClass::Text(label), WhileAlive(std::move(action)));
    group->Children().back()->Get<Box>()->ownSize = {};  // The buttons share the group's room.
}

Ref<Object> InventoryManagerBase::CharacterBox() {
    const Ref<Object> top = parts()->Get("top_char");
    if (top->ChildCount() > 0) return top->Child(0);
    return InputMenu::Instance()->GetMenuObject(InputMenu::PARTS::equippingcharboxNew)->Clone(top);
}

// The list.

Routine InventoryManagerBase::InitCurrentData() {
    currentData.clear();
    co_await InventoryDataConnector::GetInventoryData(
        invType(), [this](Records loaded) { currentData = std::move(loaded); }, shopID);
    // Filtering first leaves fewer records to sort. Both read the saved settings afresh, which is
    // how a newly applied choice takes effect.
    DoFilter();
    DoSort();
}

Routine InventoryManagerBase::InitPager(PagerManager::SETTING setting) {
    co_await Lock();
    // A page that is still being built would swallow this one, and stay on show with what has since changed.
    do co_await InitCurrentData();
    while (processing);
    // DoPage answers through this action, so it has to be set, along with the records, before
    // DoPage is called.
    pm->pageChangeAction = WhileAlive([this](Records page) { InitContentItem(std::move(page)); });
    pm->currentData = currentData;
    pm->DoPage(setting);
    // The exchange lets the opening animation play for the first page alone; a tab that is already
    // closing skips it.
    if (std::exchange(isFirstInit, false) && !leaving_) co_await object().Get<SpriteSheetGroupPlayer>()->On();
    co_await WaitWhile([this] { return processing; });
    Unlock();
}

void InventoryManagerBase::InitContentItem(Records toshowData) {
    if (!processing) StartRoutine(DoInitContentItem(std::move(toshowData)));
}

void InventoryManagerBase::SetProcessing(bool busy) { processing = pm->processing = busy; }

Routine InventoryManagerBase::DoInitContentItem(Records toshowData) {
    btnList.clear();
    btnDataList.clear();
    // Raised before the first wait, so a second request cannot slip in between the frames.
    SetProcessing(true);
    co_await Lock();
    co_await ChangeToGridLayout(static_cast<int>(toshowData.size()));
    co_await InitCurrentData();
    ClearList();
    for (const Record& data : toshowData) {
        AddCell(data);
        // One cell a frame spreads the work: a page of 28 cells takes 28 frames, under the lock
        // screen.
        co_await NextFrame();
    }
    EditBagCount();
    co_await EndOfFrame();
    co_await InitScroll();
    // New cells replace the ones that a bulk sale was choosing from, so that mode ends with the
    // build.
    SetIsBuilSell(false);
    SetProcessing(false);
    Unlock();
}

void InventoryManagerBase::AddCell(const Record& data) {
    const Ref<ObjectPart> cell = AddRow(PoolEnum::selectitemNew);
    cell->Get<AllIcon>("allicon")->ShowAfterStart(data);
    cell->Get("equipping_img")->SetActive(data->IsEquip());
    cell->Get("material_img")->SetActive(false);
    btnList.push_back(cell->object());
    btnDataList.push_back(data);

    CommonButton& button = *cell->object().Get<CommonButton>();
    // A pooled button may still carry what its last user gave it, so this comes before the new
    // actions are assigned.
    IsSellAble() ? button.SetExplainText(data) : button.ResetAction();
    MakeDragSource(button, data);
    button.pointerUpAction = WhileAlive([this, data] { ViewItemDetail(data); });
}

// A call needs its matching EndRows: until then `processing` stays set, and taps, page changes and
// closing are dropped.
Routine InventoryManagerBase::BeginRows() {
    SetProcessing(true);
    co_await InitCurrentData();
    ClearList();
    co_await ChangeToVerticleLayout(kRowSpacing);
}

Routine InventoryManagerBase::EndRows() {
    co_await NextFrame();
    EditBagCount();
    co_await EndOfFrame();
    co_await InitScroll();
    SetProcessing(false);
}

Ref<ObjectPart> InventoryManagerBase::AddRow(PoolEnum kind) {
    const Ref<Object> row = ObjectPool::Instance()->GetNormal(kind);
    row->SetParent(mainContent, Keep::LocalPlacement);
    return ExClass::Parts(row);
}

void InventoryManagerBase::ClearList() {
    ExClass::ReTurnChildToPool(mainContent);
    ExClass::Clear(mainContent);
}

Routine InventoryManagerBase::ChangeToGridLayout(int itemCount) {
    if (!mainContent->Get<GridLayout>()) {
        if (const auto column = mainContent->Get<VerticalLayout>()) column->DestroyComponent();
        // The wait gives the destroyed column time to go before the grid takes its place on the
        // same object.
        co_await EndOfFrame();
        const Ref<GridLayout> added = mainContent->Add<GridLayout>();
        added->cell = Vec2(kCellSize);
        added->spacing = Vec2(kCellSpacing);
        added->padding = kGridPadding;
    }
    const Ref<GridLayout> grid = mainContent->Get<GridLayout>();
    grid->columns = GridColumnCount;
    // Four cells stay at the left; from five on the rows are centred.
    grid->align = itemCount >= kFewestCentredCells ? Align::top : Align::topLeft;
}

Routine InventoryManagerBase::ChangeToVerticleLayout(int spacing) {
    // A column that is already there is kept as it is, with the spacing it was made with.
    if (mainContent->Get<VerticalLayout>()) co_return;
    if (const auto grid = mainContent->Get<GridLayout>()) grid->DestroyComponent();
    co_await EndOfFrame();
    const Ref<VerticalLayout> column = mainContent->Add<VerticalLayout>();
    column->padding = Insets::All(kRowPadding);
    column->spacing = static_cast<float>(spacing);
}

void InventoryManagerBase::EditBagCount() {
    // Counts what passed the filter: 12 records left of 40 read "12 / 100".
    parts()->Get<Label>("item_count")->SetText(Format("{0} / {1}", currentData.size(), kBagSize));
}

Routine InventoryManagerBase::InitScroll() {
    co_await EndOfFrame();
    ScrollRectControlHelper::LockAllScroll(object());
}

void InventoryManagerBase::ViewItemDetail(Record data) {
    if (!processing) ItemDetailManager::Instance()->ShowDetail(std::move(data), false);
}

// Drag and drop.

void InventoryManagerBase::InitDropArea() {
    // The pairs hold references to the members, so assigning `group` in the loop fills normal_drop
    // and the rest.
    const std::pair<const char*, Ref<Object>&> groups[] = {
        {"normal_drop", normal_drop},   {"content_drop", content_drop}, {"charmain_drop", charmain_drop},
        {"charpet_drop", charpet_drop}, {"quick_drop", quick_drop},
    };
    for (const auto& [key, group] : groups) {
        group = parts()->Get(key);
        group->SetActive(false);  // The last tab may have been swapped away before its drop was done.
        // Inactive::Include is needed because the group has just been switched off.
        for (const Ref<DropArea>& area : group->GetAllInChildren<DropArea>(Inactive::Include)) dropList.push_back(area);
    }
}

void InventoryManagerBase::MakeDragSource(CommonButton& button, Record data) {
    if (!data->IsDragAble()) return;
    button.SetDragOnPointerDown(true);
    button.SetDataOnDown = WhileAlive([this, data] {
        normal_drop->SetActive(data->IsNormalDrop());
        charpet_drop->SetActive(data->IsPetDrop());
        charmain_drop->SetActive(data->IsMainCharDrop());
        quick_drop->SetActive(data->IsQuickDrop());
        CommonButton::draggingData = data;
    });
    button.DragEndAction = WhileAlive([this] { StartRoutine(CloseDropAll()); });
}

void InventoryManagerBase::BindWornSlot(CommonButton& button, Record data) {
    button.SetEnabled(true);
    button.SetExplainText(data);
    button.pointerUpAction = WhileAlive([this, data] { ViewItemDetail(data); });
    button.SetDragOnPointerDown(true);
    button.SetDataOnDown = WhileAlive([this, data] {
        // Worn records use content_drop, which the bag's cells leave alone, and CloseDropAll
        // therefore does not list it.
        content_drop->SetActive(data->IsContentDrop());
        quick_drop->SetActive(data->IsQuickDrop());
        CommonButton::draggingData = data;
    });
    button.DragEndAction = WhileAlive([this] {
        content_drop->SetActive(false);
        quick_drop->SetActive(false);
    });
}

bool InventoryManagerBase::IsDropProcessing() const {
    // An area in a hidden group does not count, even if its flag is still set, so it cannot hold
    // up the closing.
    return std::ranges::any_of(dropList,
                               [](Ref<DropArea> area) { return area->object().IsActive() && area->processing; });
}

Routine InventoryManagerBase::CloseDropAll() {
    // Hiding the groups first would make IsDropProcessing false at once, with the drop still
    // running.
    co_await WaitWhile([this] { return IsDropProcessing(); });
    for (const Ref<Object>& group : {normal_drop, charpet_drop, charmain_drop, quick_drop}) group->SetActive(false);
}

}  // namespace gf
