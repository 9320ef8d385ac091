#pragma once

#include <functional>
#include <memory>

#include "core/GlobalEnum.h"
#include "data/Records.h"
#include "engine/object/Object.h"
#include "rules/upgrade/IUpgradeHelper.h"

namespace gf {

/// The rank-up window: lists the level-10 copies of a card or a piece of equipment, and merges one into it.
class UpgradeMenuCoreManagerNew : public Component {
public:
    /// Redraws the panel of the chosen material, when there is one.
    void ReInitItemList();

    /// Set by whoever adds the component.
    std::shared_ptr<IUpgradeData> baseData;

protected:
    /// `noCopyHint` stands in for the materials when there is nothing to choose.
    UpgradeMenuCoreManagerNew(INVENTORY_TYPE kind, std::unique_ptr<IUpgradeHelper> names, MTEXT_NUM noCopyHint)
        : eqNameHelper(std::move(names)), kind_(kind), noCopyHint_(noCopyHint) {}

    /// Calls `done` only when the rank-up was carried out.
    virtual Routine DoRankupEquipment(int baseTplayerId, int targetTplayerid, std::function<void()> done) = 0;
    virtual void ReloadEquipmentData() = 0;

    void OnStart() override { CoreStart(); }

    Rows<IUpgradeData> nowEquipmentItem;

private:
    void CoreStart();
    void OpenUpgradePopup();
    bool IsCandidate(const IUpgradeData& copy) const;
    void InitItemList(const std::shared_ptr<IUpgradeData>& eq);
    void InitContent(const IUpgradeData& eq);
    Routine Commit();
    void CloseMe();
    /// From the press that commits until its refusal, and once it is closing.
    bool IsBusy() const { return commit_ || closing_; }

    std::unique_ptr<IUpgradeHelper> eqNameHelper;
    /// The chosen material, and the mark on its cell.
    std::shared_ptr<IUpgradeData> eqBuffer;
    Ref<Object> materialItem;

    const INVENTORY_TYPE kind_;
    const MTEXT_NUM noCopyHint_;
    RoutineHandle commit_;
    bool closing_ = false;
};

}  // namespace gf
