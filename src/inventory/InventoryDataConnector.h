#pragma once

#include "core/Singleton.h"
#include "inventory/InventoryDataUI.h"

namespace gf {

/// Makes inventory records out of stored rows.
class InventoryDataConnector : public Singleton<InventoryDataConnector> {
public:
    using RecordPtr = std::shared_ptr<InventoryDataUI>;

    /// Calls `response` in its first step with new records, all of that type, and ends a frame later.
    static Routine GetInventoryData(INVENTORY_TYPE invType, std::function<void(Rows<InventoryDataUI>)> response,
                                    int shopId = 1);

    /// None when it is not among them.
    static RecordPtr MainCharacterOf(const Rows<InventoryDataUI>& records);

    // Each conversion gives none for a missing row, or for one whose master row is missing.

    // These leave the type to the caller.
    static RecordPtr DoConvertData(const std::shared_ptr<ItemData>& data);
    static RecordPtr DoConvertData(const std::shared_ptr<EquipmentData>& data);
    static RecordPtr DoConvertData(const std::shared_ptr<SkillData>& data);
    static RecordPtr DoConvertData(const std::shared_ptr<PlayerData>& data);
    static RecordPtr DoConvertData(const std::shared_ptr<MShop>& offer);

    static RecordPtr DoConvertData(const std::shared_ptr<MNews>& news);
    static RecordPtr DoConvertData(const std::shared_ptr<TUserGift>& gift);

    // The library forms: the thing as it would be when new, with a row that is stored nowhere.
    static RecordPtr DoConvertData(const std::shared_ptr<MEquipment>& equipment);
    static RecordPtr DoConvertData(const std::shared_ptr<MCard>& card);
    static RecordPtr DoConvertData(const std::shared_ptr<MMonster>& monster);
    static RecordPtr DoConvertData(GACHA_TYPE type, int id);
};

}  // namespace gf
