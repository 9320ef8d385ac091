#pragma once

#include "detail/helper/ItemDetailGearHelper.h"

namespace gf {

class ItemDetailEquipHelper : public ItemDetailGearHelper {
public:
    static constexpr float kRowsHeight = 100;

    explicit ItemDetailEquipHelper(Ref<Component> owner) : ItemDetailGearHelper(owner, INVENTORY_TYPE::EQUIPMENT) {}

    /// "Weapon", "Hat" and so on; empty for an unknown type.
    static std::string TypeTag(const MEquipment& equipment);

    /// The callback comes only after a rank-up that was carried out.
    Routine DoRankupEquipment(int baseId, int materailId, Action callback);

protected:
    Routine InitTopContent(Ref<Object> detailObj, Record record) override;
    void InitMainContent(Ref<Object> detailObj, Record record) override;
    Routine DoEquip(Record record, Ref<Object> detailObj) override;

private:
    std::shared_ptr<IUpgradeData> Read(int id) const override;
    bool RaiseLevel(int id) const override;
    bool Delete(int id) const override;
    int Grant(int masterId) const override;
    std::shared_ptr<MItem> LevelUpItemOf(const InventoryDataUI& record) const override;
    NextForm DrawNextForm(const InventoryDataUI& record) const override;
};

}  // namespace gf
