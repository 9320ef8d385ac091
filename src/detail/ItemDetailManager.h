#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"

namespace gf {

class InventoryDataUI;
struct IUpgradeData;

struct DetailMenuRef {
    Ref<Object> window;
    /// Of the record that it was opened for. A refill leaves it.
    INVENTORY_TYPE invType;
    bool isClosing = false;
};

/// Opens, refills and closes the detail windows, which stack, and the one rank-up window.
class ItemDetailManager : public MonoSingleton<ItemDetailManager> {
public:
    using Record = std::shared_ptr<InventoryDataUI>;

    /// With `ViewOnly` the window has no bottom buttons. Nothing opens while a card skill is charging.
    void ShowDetail(Record invenToryData, bool ViewOnly = false);
    /// Ends once the window is fully open.
    Routine ShowDetailIE(Record invenToryData, bool ViewOnly = false);
    /// Refills the topmost window.
    void ReloadDetail(Record invenToryData) { ReloadDetail(std::move(invenToryData), LastObject()); }
    /// Refills that window, if it is still open.
    void ReloadDetail(Record invenToryData, Ref<Object> window);
    /// From its first step the window takes no more presses. Harmless when repeated.
    Routine CloseDetail(Ref<Object> detailObj);
    /// The topmost window, or the topmost of that type.
    void ForceCloseDetail(std::optional<INVENTORY_TYPE> invType = {});
    bool IsShowingDetail(std::optional<INVENTORY_TYPE> invType = {}) const { return Topmost(invType) != nullptr; }
    Ref<Object> LastObject() const { return Topmost({}); }
    /// Neither closing nor closed.
    bool IsOpen(Ref<Object> window) const;

    void ShowRankupWin(std::shared_ptr<IUpgradeData> invenToryData);
    void CloseRankupWin();
    /// Redraws the price and the stock of the chosen material.
    void ReloadRankupWin();

protected:
    void OnStart() override { StartRoutine(FindRoot()); }

private:
    Routine FindRoot();
    Ref<Object> Topmost(std::optional<INVENTORY_TYPE> invType) const;

    Routine LockAndShowDetail(Record record, bool viewOnly);
    Routine DoShowDetail(Record record, bool viewOnly);
    Routine CoreShowDetail(Ref<Object> window, Record record, bool viewOnly);
    Routine DoReloadDetail(Record record, Ref<Object> window);
    Routine DoShowRankupWin(std::shared_ptr<IUpgradeData> data);
    Routine DoCloseRankupWin();

    Ref<Object> rootObj;
    /// The newest is last.
    std::vector<DetailMenuRef> lastRefDetailObj;
    Ref<Object> lastRefRankupObj;
    RoutineHandle rankupClosing_;
};

}  // namespace gf
