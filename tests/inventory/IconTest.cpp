/*
 * Shows one kind of thing after another in a single reused icon and checks each time that nothing
 * of the previous one remains, then does the same with the larger item view.
 */
#include "InventoryTest.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/PoolBase.h"
#include "engine/canvas/Image.h"
#include "engine/object/Template.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/icon/AllIcon.h"
#include "inventory/icon/SelectItemIcon.h"

namespace gf {
namespace {

class Icon : public InventoryTest {
protected:
    /// Which of its pictures show, and its badge.
    static std::string Look(const AllIcon& icon) {
        // The words come in a fixed order, followed by the clover and the count, so a leftover
        // picture turns up as an extra word in the comparison.
        std::string look;
        for (const auto& [name, image] : {std::pair{"frame ", icon.frame},
                                          {"card ", icon.card},
                                          {"monster ", icon.monster},
                                          {"thing ", icon.equipment}}) {
            // An active image without a sprite counts as hidden.
            if (image->object().IsActive() && image->sprite) look += name;
        }
        if (icon.cloverGroup->IsActive()) look += "clover" + icon.clover->text();
        return look + (icon.itemCountGroup->IsActive() ? icon.itemcount->text() : "");
    }

    static std::shared_ptr<InventoryDataUI> Stack(int itemId, int count) {
        const auto record =
            InventoryDataConnector::DoConvertData(FirstOf(Owned().GetAllItem(Owned().GetItem(itemId, count, false))));
        // The kind is set by hand on the converted record.
        record->inventoryType = INVENTORY_TYPE::ITEM;
        return record;
    }
};

TEST_F(Icon, ShowsEachKindAndNothingOfWhatItShowedBefore) {
    EnterYard();
    const Ref<Object> cell = ObjectPool::Instance()->GetNormal(PoolEnum::selectitemNew);
    cell->SetParent(UIManager::Instance()->uiRoot);
    AllIcon& icon = *cell->GetInChildren<AllIcon>();
    // The order matters, since each case has to clear what the one before it showed. The unknown
    // equipment id must blank a full card. A single item has no count, 99 is shown as it is and
    // 100 becomes x99+. The last case returns the cell to the pool and takes one out again,
    // relying on getting the same cell back, now empty.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { icon.ShowCard(1, 2); }, "frame card monster clover2"},
        {[&] { icon.ShowEquipment(987654, 1); }, ""},
        {[&] { icon.ShowMonster(4, 0, false); }, "monster "},
        {[&] { icon.Show(Stack(2, 1)); }, "frame thing "},
        {[&] { icon.Show(Stack(3, 99)); }, "frame thing x99"},
        {[&] { icon.ShowAfterStart(Stack(4, 100)); }, "frame thing x99+"},
        {[&] { cell->Get<PoolBase>()->Release(), ObjectPool::Instance()->GetNormal(PoolEnum::selectitemNew); }, ""},
    };
    for (const auto& [show, look] : cases) {
        show();
        Wait(0.3f);
        EXPECT_EQ(Look(icon), look);
    }

    const Ref<Object> view = LoadTemplate("shared/inventory/select_item_icon")->Clone(UIManager::Instance()->uiRoot);
    // The card brings a second picture and an eye, and the potion stack shown next in the same
    // view must remove the picture and show its count.
    view->Get<SelectItemIcon>()->Init(InventoryDataConnector::DoConvertData(GACHA_TYPE::CARD, 1));
    Play("await item2_img 1\nawait item_eye_img 1");
    view->Get<SelectItemIcon>()->Init(Stack(5, 7));
    Play("gone item2_img 1\nsee x7 1");
}

}  // namespace
}  // namespace gf
