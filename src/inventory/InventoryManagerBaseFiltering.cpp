/*
 * Shows the filter and sort panel of a tab and applies the saved choices to its records. A tap on
 * a choice changes nothing but the panel; the apply button saves its state, closes it and starts a
 * reload to the first page. That reload passes through DoFilter and DoSort, which read the saved
 * settings and not the buttons, so the choices also hold when the tab is next opened. One panel
 * object serves both uses, and is emptied and filled again when it opens.
 */
#include "inventory/InventoryManagerBase.h"

#include <algorithm>

#include "core/ExClass.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "inventory/filter/InventoryFilter.h"
#include "inventory/filter/InventorySorting.h"
#include "inventory/filter/ListChoices.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/sprite/SpriteStore.h"
#include "ui/InputMenu.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

constexpr int kSettingId = 1;
constexpr int kPanelColumns = 3;
constexpr float kArrowSize = 25, kArrowUpDegrees = 90;

struct SavedSort {
    bool descending;
    int choice;
};

PlayingUIDataSave& Saved() { return PlayingDataSaveManager::Instance()->pUiData; }

// A missing pair and choice 0 differ for DoSort: with no pair the records keep their loaded order,
// with 0 they get the default sort.
std::optional<SavedSort> SavedSortOf(INVENTORY_TYPE kind) {
    const std::vector<int> pair = Saved().GetInventorySorting(kind, kSettingId);
    return pair.empty() ? std::nullopt : std::optional(SavedSort{pair[0] != 0, pair[1]});
}

std::vector<int> InPanelOrder(const EnumTable& choices) {
    std::vector<int> values = choices.values();
    // Zero is left out of the panel because ApplySort saves it for "nothing chosen"; {5, 0, 2}
    // comes out as {2, 5}.
    std::erase(values, 0);
    std::ranges::sort(values);
    return values;
}

Ref<Object> AddPart(InputMenu::PARTS part, Ref<Object> parent) {
    return InputMenu::Instance()->GetMenuObject(part)->Clone(parent);
}

/// Fills up the grid's last row, and draws a line across the next.
void AddSeparator(Ref<Object> grid) {
    while (grid->ChildCount() % kPanelColumns != 0) Object::Create("gap", grid);
    // With 7 children, two gaps bring the grid to 9 and these three lines take it to 12, so the
    // next choice starts a row again.
    for (int i = 0; i < kPanelColumns; ++i) AddPart(InputMenu::PARTS::line, grid);
}

}  // namespace

void InventoryManagerBase::InitFilterAndOrder() {
    FilterSortingObject = parts()->Get("filter_sort_main");
    FilterSortingObject->SetActive(false);  // The tab before may have opened it as it was leaving.
    if (!parts()->Get("main_content_top_menu_filtersort_group")->IsActiveSelf()) return;
    FilterSortingTitleTxt = parts()->Get<Label>("filter_sort_title_txt");
    FilterSortMainContent = parts()->Get("filter_sort_main_content");
    FilterSortTopBtnContent = parts()->Get("filter_all_content");
    // Closing this way saves nothing, so the taps made on the choices are forgotten.
    for (const char* key : {"filter_sort_close_btn", "filter_sort_close_bg"})
        OnClick(key, [this] { CloseFilterOrSort({}); });
    OnClick("filter_btn", [this] { ShowFilter(); });
    OnClick("sort_btn", [this] { ShowSort(); });
}

void InventoryManagerBase::ShowFilter() {
    if (!processing) StartRoutine(DoShowFilterOrSort(true));
}

void InventoryManagerBase::ShowSort() {
    if (!processing) StartRoutine(DoShowFilterOrSort(false));
}

Routine InventoryManagerBase::DoShowFilterOrSort(bool IsFilter) {
    // A tap on the sort button with the filter panel open ends here, and the other way round.
    if (FilterSortingObject->IsActiveSelf()) co_return;
    processing = true;
    FilterSortingObject->SetActive(true);
    const Ref<SpriteSheetGroupPlayer> group = FilterSortingObject->Get<SpriteSheetGroupPlayer>();
    group->ReCheckChild();
    group->ForceOff_();

    EmptyPanel();
    co_await (IsFilter ? InitFilterItem() : InitSortItem());
    co_await InitScroll();
    co_await NextFrame();

    for (const auto& [choice, button] : filterSortBtn) button->ReInitClickColor();
    co_await group->On();
    processing = false;
}

void InventoryManagerBase::EmptyPanel() {
    filterSortBtn.clear();
    ExClass::Clear(FilterSortTopBtnContent);
    ExClass::Clear(FilterSortMainContent);
}

Routine InventoryManagerBase::InitFilterItem() {
    if (const ListChoices* choices = ListChoices::Of(invType())) co_await InitFilterBtnByEnum(choices->filters);
    // Both panels share the one apply button, so it is bound anew when a panel opens.
    OnClick("filter_sort_apply_btn", [this] { ApplyFilter(); });
}

Routine InventoryManagerBase::InitSortItem() {
    if (const ListChoices* choices = ListChoices::Of(invType())) co_await InitSortBtnByEnum(choices->sorts);
    OnClick("filter_sort_apply_btn", [this] { ApplySort(); });
}

Ref<CommonButton> InventoryManagerBase::AddChoiceButton(int choice, bool chosen, Ref<Object> parent) {
    const Ref<Object> added = AddPart(InputMenu::PARTS::commonBtn, parent);
    // A choice's number is also the id of its text.
    added->GetInChildren<Label>()->SetText(ExClass::Text(static_cast<MTEXT_NUM>(choice)));
    const Ref<CommonButton> button = added->Get<CommonButton>();
    button->allowActive = true;
    button->SetIsActived(chosen);
    return filterSortBtn[choice] = button;
}

Routine InventoryManagerBase::InitFilterBtnByEnum(const EnumTable& choices) {
    co_await NextFrame();
    const std::vector<int> saved = Saved().GetInventoryFilter(invType(), kSettingId);
    int previousGroup = 0;
    for (const int choice : InPanelOrder(choices)) {
        const bool isAll = choice == ListChoices::kAll;
        const int group = InventoryFilter::GroupOf({choices, choice});
        // `All` is skipped before the exchange, so it does not disturb the grouping. Groups 1, 1,
        // 2 put a separator before the first and the third choice, as previousGroup starts at 0.
        if (!isAll && std::exchange(previousGroup, group) != group) AddSeparator(FilterSortMainContent);
        AddChoiceButton(choice, std::ranges::count(saved, choice) > 0,
                        isAll ? FilterSortTopBtnContent : FilterSortMainContent)
            ->pointerUpAction = WhileAlive([this, choice] { OnClickFilter(choice); });
    }
    co_await EndOfFrame();
}

Routine InventoryManagerBase::InitSortBtnByEnum(const EnumTable& choices) {
    co_await NextFrame();
    const std::optional<SavedSort> saved = SavedSortOf(invType());
    for (const int choice : InPanelOrder(choices)) {
        AddChoiceButton(choice, saved && saved->choice == choice, FilterSortMainContent)->pointerUpAction =
            WhileAlive([this, choice] { OnClickSort(choice); });
    }
    // Must come before AddDirectionButton, which turns the arrow by IsASC. With nothing saved, the
    // direction stays as it was last set.
    if (saved) IsASC = !saved->descending;
    AddDirectionButton();
    co_await EndOfFrame();
}

void InventoryManagerBase::AddDirectionButton() {
    SortTypeBtn = Object::Create("direction_btn", FilterSortTopBtnContent);
    const Ref<LayoutElement> room = SortTypeBtn->Add<LayoutElement>();
    room->preferredWidth = room->preferredHeight = room->minWidth = room->minHeight = kArrowSize;
    SortTypeBtn->Add<Image>()->sprite = SpriteStore::Instance()->GetUiSprite("fw1");
    SortTypeBtn->Add<CommonButton>()->pointerUpAction = WhileAlive([this] { OnClickOrder(); });
    ReInitSortBtn();
}

void InventoryManagerBase::OnClickFilter(int filterType) {
    // The tapped button's new state, taken before the loop changes it. Tapping `All` gives this
    // state to the whole panel.
    const bool on = !filterSortBtn.at(filterType)->IsActived();
    bool allOn = true;
    for (const auto& [choice, button] : filterSortBtn) {
        if (choice == ListChoices::kAll) continue;
        if (choice == filterType || filterType == ListChoices::kAll) button->SetIsActived(on);
        allOn = allOn && button->IsActived();
    }
    // `All` follows the rest: with A on and B off, a tap on B lights it, and a tap on A then puts
    // it out. The lookup throws if there is no such button, so a filter enumeration needs an `All`
    // member.
    filterSortBtn.at(ListChoices::kAll)->SetIsActived(allOn);
}

void InventoryManagerBase::OnClickSort(int sortType) {
    // Leaves at most one button on, and a second tap on it leaves none.
    for (const auto& [choice, button] : filterSortBtn) button->SetIsActived(choice == sortType && !button->IsActived());
}

void InventoryManagerBase::OnClickOrder() {
    IsASC = !IsASC;
    ReInitSortBtn();
}

void InventoryManagerBase::ReInitSortBtn() {
    SortTypeBtn->SetLocalRotation({0, 0, IsASC ? kArrowUpDegrees : -kArrowUpDegrees});
}

// The map is ordered, so the values come out ascending; `All` is among them when it is lit.
std::vector<int> InventoryManagerBase::ChosenValues() const {
    std::vector<int> chosen;
    for (const auto& [choice, button] : filterSortBtn) {
        if (button->IsActived()) chosen.push_back(choice);
    }
    return chosen;
}

void InventoryManagerBase::ApplyFilter() {
    Saved().SaveInventoryFilter(invType(), ChosenValues(), kSettingId);
    CloseAndShowFirstPage();
}

void InventoryManagerBase::ApplySort() {
    const std::vector<int> chosen = ChosenValues();
    Saved().SaveInventorySorting(invType(), IsASC, chosen.empty() ? 0 : chosen.back(), kSettingId);
    CloseAndShowFirstPage();
}

void InventoryManagerBase::CloseAndShowFirstPage() {
    // The new list may have fewer pages than the one on show, hence the first page. Holding the
    // routine in reloading_ keeps OnUpdate from starting a second load beside it.
    CloseFilterOrSort([this] { reloading_ = StartRoutine(InitPager(PagerManager::SETTING::RESETDATA_PAGE)); });
}

void InventoryManagerBase::CloseFilterOrSort(std::function<void()> callback) {
    if (!processing) StartRoutine(DoCloseFilterOrSort(std::move(callback)));
}

Routine InventoryManagerBase::DoCloseFilterOrSort(std::function<void()> callback) {
    processing = true;
    if (FilterSortingObject->IsActiveSelf()) {
        co_await NextFrame();
        co_await FilterSortingObject->Get<SpriteSheetGroupPlayer>()->Off();
        EmptyPanel();
        FilterSortingObject->SetActive(false);
    }
    // The callback runs with `processing` still set. InitPager allows for that: it loads until the
    // flag is down before it asks for a page, which would otherwise be dropped.
    ExClass::Call(std::move(callback));
    processing = false;
}

void InventoryManagerBase::DoFilter() {
    const ListChoices* choices = ListChoices::Of(invType());
    if (!choices) return;
    std::vector<InventoryFilter::Choice> filter;
    for (const int value : Saved().GetInventoryFilter(invType(), kSettingId)) {
        // `All` lifts the filter even when other values are saved beside it, as they are when the
        // whole panel was lit.
        if (value == ListChoices::kAll) return;
        filter.emplace_back(choices->filters, value);
    }
    // Nothing chosen means no filter, not an empty list.
    if (filter.empty()) return;
    std::erase_if(currentData, [&filter](const Record& record) {
        // What is in use stays whatever the filter says, since InitTopContent picks it out of this
        // same list.
        return !record->IsEquip() && !InventoryFilter::Instance()->Checkfilter(filter, record->GetFilterList());
    });
}

void InventoryManagerBase::DoSort() {
    const ListChoices* choices = ListChoices::Of(invType());
    std::optional<SavedSort> saved = SavedSortOf(invType());
    if (!choices || !saved) return;
    // Choice 0 brings the default sort, with the direction fixed to descending whatever was saved.
    if (saved->choice == 0) saved = {true, static_cast<int>(choices->defaultSort)};
    currentData = InventorySorting::Sort(currentData, invType(), saved->choice, saved->descending);
}

}  // namespace gf
