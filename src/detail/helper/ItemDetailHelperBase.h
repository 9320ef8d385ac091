#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ObjectPart.h"
#include "detail/CommonMenuHelper.h"

namespace gf {

class InventoryDataUI;

/// Fills a detail window with one record, decides which bottom buttons it gets, and carries out their actions.
///
/// A helper is made with make_shared for one fill. After that it lives on in its buttons and routines: an action that
/// uses `this` goes through Keeping, and a member routine through Start.
class ItemDetailHelperBase : public std::enable_shared_from_this<ItemDetailHelperBase> {
public:
    using Record = std::shared_ptr<InventoryDataUI>;
    using Action = std::function<void()>;

    explicit ItemDetailHelperBase(Ref<Component> owner) : routineHost(owner) {}
    virtual ~ItemDetailHelperBase() = default;

    Routine InitData(Ref<Object> detailObj, Record record, bool viewOnly);
    static void ClearBottomBtn(Ref<Object> detailObj);

    /// After a change to what the player owns. The quick one only works out the main character's stats again. The
    /// callback is skipped while there is no main character.
    static void ReloadAllDataStatic(bool quickLoad, Action callback = {});
    /// The same, and marks the inventory tab of this window's type as changed.
    void ReloadAllData(bool quickLoad);
    /// Refills this window with a fresh copy of the record. An item that is gone closes its window.
    Routine ReloadWindow(Record record) const;

    /// Runs on `routineHost`.
    void Start(Routine routine);

protected:
    virtual std::string infoText() const { return ""; }
    virtual Routine InitTopContent(Ref<Object> detailObj, Record record);
    virtual void InitMainContent(Ref<Object>, Record) {}
    /// Most windows have no tab row, so this one hides it.
    virtual void InitDetailTopBtn(Ref<Object> detailObj, Record record);
    void InitBottomBtn();

    virtual Routine DoTrash(Record) { return OneFrame(); }
    virtual Routine DoUpgrade(Record) { return OneFrame(); }
    virtual Routine DoEvolute(Record, Ref<Object>) { return OneFrame(); }
    // These two start under the lock screen, and hide it when they are done.
    virtual Routine DoEquip(Record, Ref<Object>) { return OneFrame(); }
    virtual Routine DoPetEquip(Record, Ref<Object>) { return OneFrame(); }
    virtual Routine DoUseItem(Record) { return OneFrame(); }
    virtual Routine DoBuyItem(Record, Ref<Object>) { return OneFrame(); }
    virtual Routine DoRebirthChar(Record) { return OneFrame(); }

    Action Keeping(Action action);

    Ref<Object> Part(std::string_view key) const;
    template <class T>
    Ref<T> Part(std::string_view key) const {
        return Part(key)->Get<T>();
    }
    void SetLabel(std::string_view key, std::string text) const;

    /// The name, description, picture, frame and count of the top block.
    Routine ShowTop(Record record, std::string name, std::string detail, int count = 1);
    /// "Name [tag]".
    static std::string Tagged(const std::string& name, const std::string& tag);
    void SetContentHeight(float height) const;
    /// Replaces the rows, and ends once their scroll view has been reset.
    Routine ShowRows(RowLines rows, Action onBuySkill = {}, int buySlot = 0);
    /// Shows the tab row, empty and without a ButtonGroup.
    Ref<Object> ClearTabs() const;
    /// With the colour of one of ColorDefine's texts, or else the button's own.
    static void AddButton(Ref<Object> group, MTEXT_NUM label, Action action, const char* color = nullptr);
    /// A death closes the window at any moment, and whatever is done to it after that greets the pool's next user.
    bool IsWindowOpen() const;
    /// The window takes no more presses.
    void ShieldWindow() const;
    /// Starts closing this window.
    void CloseWindow();
    /// Deletes the goods and pays their price, both or neither. `remove` answers false when there was nothing to
    /// delete.
    static bool Sell(int price, const std::function<bool()>& remove);
    /// Refills this window with the record of that type and owned row id, when there is one.
    Routine ReloadWindowOf(INVENTORY_TYPE type, int id) const;
    /// None when the list of that type has no such row.
    static RoutineOf<Record> FindRecord(INVENTORY_TYPE type, std::function<bool(const InventoryDataUI&)> matches);

    /// Valid from the end of InitData.
    INVENTORY_TYPE myInvType = INVENTORY_TYPE::NONE;
    Ref<Component> routineHost;
    Record _invData;
    Ref<Object> _detailObj;

private:
    static Routine OneFrame();
    Action UnderLock(Routine (ItemDetailHelperBase::*operation)(Record, Ref<Object>));

    void InitTrashBtn(Ref<Object> group);
    void InitShortCut(Ref<Object> group);
    void InitUpgradeBtn(Ref<Object> group);
    void InitRebirthBtn(Ref<Object> group);
    void InitEvoluteBtn(Ref<Object> group);
    void InitRankUpBtn(Ref<Object> group);
    void InitPetEquipBtn(Ref<Object> group);
    void InitEquipBtn(Ref<Object> group);
    void InitUseBtn(Ref<Object> group);
    void InitBuyBtn(Ref<Object> group);
    void InitViewPrevBtn(Ref<Object> group);
    void InitViewNextBtn(Ref<Object> group);
    void ConfirmSale();
    void ConfirmEvolution();
    /// Shows the first record of this library that matches.
    Routine TurnTo(std::function<bool(const InventoryDataUI&)> matches);
};

}  // namespace gf
