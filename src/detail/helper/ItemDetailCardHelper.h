/*
 * Adapts the shared gear window to cards: the protected overrides fill the window and equip, while
 * the private ones supply the base class with the reading, changing and evolving of a card.
 * DoRankupCard is public and works on two ids instead of the record on show.
 */
#pragma once

#include "detail/helper/ItemDetailGearHelper.h"

namespace gf {

class ItemDetailCardHelper : public ItemDetailGearHelper {
public:
    // Fixes the inventory type, so the base class is set up for cards.
    explicit ItemDetailCardHelper(Ref<Component> owner) : ItemDetailGearHelper(owner, INVENTORY_TYPE::CARD) {}

    /// The callback comes only after a rank-up that was carried out.
    Routine DoRankupCard(int baseId, int materailId, Action callback);

protected:
    Routine InitTopContent(Ref<Object> detailObj, Record record) override;
    void InitMainContent(Ref<Object> detailObj, Record record) override;
    void InitDetailTopBtn(Ref<Object> detailObj, Record record) override;
    Routine DoEquip(Record record, Ref<Object> detailObj) override;

private:
    Routine InitCardActive();
    Routine InitCardPassive();

    std::shared_ptr<IUpgradeData> Read(int id) const override;
    bool RaiseLevel(int id) const override;
    bool Delete(int id) const override;
    int Grant(int masterId) const override;
    std::shared_ptr<MItem> LevelUpItemOf(const InventoryDataUI& record) const override;
    NextForm DrawNextForm(const InventoryDataUI& record) const override;
    void OnEvolved() const override;
};

}  // namespace gf
