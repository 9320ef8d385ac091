#pragma once

#include "data/Records.h"
#include "detail/helper/ItemDetailHelperBase.h"

namespace gf {

struct EvoAbleModelBase;
struct IUpgradeData;

/// What cards and equipment have in common: levels, clovers, evolving and selling. A window can outlast the row that it
/// shows, so each action reads that row again first.
class ItemDetailGearHelper : public ItemDetailHelperBase {
public:
    ItemDetailGearHelper(Ref<Component> owner, INVENTORY_TYPE kind) : ItemDetailHelperBase(owner), kind_(kind) {}

protected:
    // The repository's operations for this kind, by owned row id.
    virtual std::shared_ptr<IUpgradeData> Read(int id) const = 0;
    virtual bool RaiseLevel(int id) const = 0;
    virtual bool Delete(int id) const = 0;
    /// Gives the new row's id, or 0.
    virtual int Grant(int masterId) const = 0;

    /// A form to evolve into, and the master id by which it is granted: for equipment its equipment id.
    struct NextForm {
        std::shared_ptr<EvoAbleModelBase> form;
        int masterId = 0;
    };

    virtual std::shared_ptr<MItem> LevelUpItemOf(const InventoryDataUI& record) const = 0;
    /// Draws anew at each call; no form when there is none.
    virtual NextForm DrawNextForm(const InventoryDataUI& record) const = 0;
    virtual void OnEvolved() const {}

    Routine DoTrash(Record record) override;
    Routine DoUpgrade(Record record) override;
    Routine DoEvolute(Record record, Ref<Object> detailObj) override;

    /// Its level, clovers and stars.
    void ShowGrade(const IUpgradeData& data) const;
    /// After the equip button's write: closes the window, says how it now is, and reloads.
    Routine AnnounceEquip(Record record, std::string name);
    Routine AnnounceRankUp(int cloversBefore, int id);
    Routine ReloadWindowById(int id) { return ReloadWindowOf(kind_, id); }

private:
    /// The row as it is stored now, unless it has gone or has been put on since the window was filled.
    std::shared_ptr<IUpgradeData> Unworn(int id) const;
    bool LevelUpWith(const ItemData& stack, int id) const;
    int Replace(int id, int nextMasterId) const;

    const INVENTORY_TYPE kind_;
};

}  // namespace gf
