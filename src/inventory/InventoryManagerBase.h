#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/ObjectPart.h"
#include "data/Records.h"
#include "engine/FreshStart.h"
#include "ui/widget/PagerManager.h"

namespace gf {

class CommonButton;
class DropArea;
class Label;
class VerticalLayout;

/// The base of every inventory, picture-book and store tab. A tab is the one component of its kind on the pooled list
/// menu: UIManager adds it, a swap replaces it, and closing returns the menu to the pool without it.
class InventoryManagerBase : public Component {
public:
    using Record = std::shared_ptr<InventoryDataUI>;
    using Records = Rows<InventoryDataUI>;

    /// Whoever changes what a kind of tab shows sets its flag, and the open tab reloads.
    static inline std::map<INVENTORY_TYPE, bool> IsDataChange;
    static inline const KeptForGood keptForGood_{[] { IsDataChange.clear(); }};

    INVENTORY_TYPE invType() const { return invType_; }
    bool IsSellAble() const;
    Ref<ObjectPart> parts() const { return object().Get<ObjectPart>(); }
    /// Fully open, with nothing loading, building or closing.
    bool IsIdle() const { return opened_ && !processing && !leaving_ && !reloading_; }

    /// Does nothing while the tab is `processing`.
    Routine CloseDetail();
    /// Loads everything again, and stays on the same page.
    Routine ReLoad();
    /// Dropped within a second of the last swap.
    template <class T>
    void SwapMenu() {
        if (typeid(*this) != typeid(T)) RequestSwap([](Object& menu) { menu.Add<T>(); });
    }
    /// Refreshes the coins and gems of the header and of the home menu below, unless `purseWaits`.
    void UpdateMoneyData();

    /// A page is being built or the filter panel is moving; page changes, taps and closing are dropped.
    bool processing = false;
    /// After the filter and the sort.
    Records currentData;
    /// Holds the page's cells or rows.
    Ref<Object> mainContent;
    /// For a change that a dialog tells of first: the purse stays as it was until the dialog has gone.
    bool purseWaits = false;

protected:
    /// In canvas units; the list's top is measured down from the window's.
    struct WindowShape {
        Vec2 size;
        float listTop, listHeight;
        float topGroupHeight = 15;
    };

    static constexpr int kCellsPerPage = 28;
    static constexpr int kLettersPerPage = 10;
    static constexpr int kOffersPerPage = 100;

    explicit InventoryManagerBase(INVENTORY_TYPE kind) : invType_(kind) {}

    void OnStart() override { StartRoutine(Start()); }
    void OnDestroy() override;

    /// Once the databases are open: picks a layout mode, the title and the labels, and runs CommonInit.
    virtual Routine SetUp() = 0;
    Routine CommonInit(int itemPerPage);

    void InitTitle(MTEXT_NUM title);
    void InitLabel(const std::string& equipping, const std::string& inventory);
    void LibMenuMode() { SmallMenuMode(); }
    void SmallMenuMode();
    void ExtraSmallMenuMode();
    virtual void NormalMenuMode();
    void Reshape(const WindowShape& shape);

    /// Is given the records in use.
    virtual Routine DoInitTopContent(Records toshowData);
    virtual Routine DoInitMiddleContent();
    /// Builds one page: by default as a grid of cells.
    virtual Routine DoInitContentItem(Records toshowData);
    /// Before and after the closing animation.
    virtual Routine EndFn();
    virtual Routine AfterEndAniFn();

    Routine InitCurrentData();
    /// The two ends of a page that is a column of rows.
    Routine BeginRows();
    Routine EndRows();
    /// A pooled row or cell, at the end of the list.
    Ref<ObjectPart> AddRow(PoolEnum kind);
    Routine ChangeToVerticleLayout(int spacing);
    void EditBagCount();
    Routine InitScroll();
    void AddMiddleButton(MTEXT_NUM label, std::function<void()> action);

    void ViewItemDetail(Record data);
    /// A long press picks the record up, and shows the drop areas that take it.
    void MakeDragSource(CommonButton& button, Record data);
    /// For what is in use: a tap opens it, and a long press shows it and picks it up to be taken off.
    void BindWornSlot(CommonButton& button, Record data);
    /// The box under "top_char", made at the first call.
    Ref<Object> CharacterBox();

    /// Raises the lock screen and then runs the action. The lock comes down with Unlock, or with this tab.
    void Lock(std::function<void()> action);
    void Unlock();

    int shopID = 1;
    int GridColumnCount = 5;
    Ref<PagerManager> pm;
    Ref<Object> normal_drop, content_drop, charmain_drop, charpet_drop, quick_drop;

private:
    using AddTab = void (*)(Object& menu);

    void OnUpdate() override;
    Routine Start();
    Routine Lock();
    void SetProcessing(bool busy);

    // The frame.
    void SwitchMode();
    void InitSwapMenu();
    void InitCoinGem();
    void InitCloseButtons();
    void RequestSwap(AddTab addTab);
    Routine DoSwapMenu(AddTab addTab);
    void OnClick(std::string_view key, std::function<void()> action);

    // The list.
    Routine InitTopContent();
    Routine InitMiddleContent();
    Routine InitPager(PagerManager::SETTING setting);
    void InitContentItem(Records toshowData);
    Routine ChangeToGridLayout(int itemCount);
    void AddCell(const Record& data);
    void ClearList();

    // Drag and drop.
    void InitDropArea();
    bool IsDropProcessing() const;
    Routine CloseDropAll();

    // Bulk sell.
    void InitBulkSell();
    void SetIsBuilSell(bool selling);
    void ToggleBulkSell() { SetIsBuilSell(!isBuilSell); }
    void SetBulkBtn();
    void SetSelectItemNewIcon();
    void ShowPrice();
    void SellCurrentData();
    void BulkSell(const std::vector<int>& ids);

    // The filter and sort panel.
    void InitFilterAndOrder();
    void ShowFilter();
    void ShowSort();
    Routine DoShowFilterOrSort(bool IsFilter);
    void EmptyPanel();
    Routine InitFilterItem();
    Routine InitSortItem();
    Routine InitFilterBtnByEnum(const EnumTable& choices);
    Routine InitSortBtnByEnum(const EnumTable& choices);
    Ref<CommonButton> AddChoiceButton(int choice, bool chosen, Ref<Object> parent);
    void AddDirectionButton();
    void OnClickFilter(int filterType);
    void OnClickSort(int sortType);
    void OnClickOrder();
    void ReInitSortBtn();
    std::vector<int> ChosenValues() const;
    void ApplyFilter();
    void ApplySort();
    void CloseAndShowFirstPage();
    void CloseFilterOrSort(std::function<void()> callback);
    Routine DoCloseFilterOrSort(std::function<void()> callback);
    void DoFilter();
    void DoSort();

    const INVENTORY_TYPE invType_;
    bool isFirstInit = true, opened_ = false, leaving_ = false;
    /// From the start, since the opener raises the lock screen for the tab.
    bool holdsLock_ = true;
    RoutineHandle reloading_;
    Ref<VerticalLayout> mainContentControl;
    std::vector<Ref<DropArea>> dropList;
    /// The page's cells, and their records in the same order.
    std::vector<Ref<Object>> btnList;
    Records btnDataList;

    bool isBuilSell = false;
    int64_t price = 0;

    Ref<Object> FilterSortingObject, FilterSortMainContent, FilterSortTopBtnContent, SortTypeBtn;
    Ref<Label> FilterSortingTitleTxt;
    /// By choice.
    std::map<int, Ref<CommonButton>> filterSortBtn;
    bool IsASC = true;
};

}  // namespace gf
