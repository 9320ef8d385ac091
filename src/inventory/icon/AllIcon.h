#pragma once

#include <memory>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

class Image;
class InventoryDataUI;
class Label;
struct IUpgradeData;

/// One record as a square icon: frame, picture, rebirths, level or count, and element.
class AllIcon : public Component {
public:
    /// No record gives an empty icon.
    void Show(std::shared_ptr<InventoryDataUI> e) { Draw(std::move(e), true); }
    /// Remembers the record, and draws it whenever the icon is started and enabled.
    void ShowAfterStart(std::shared_ptr<InventoryDataUI> e);
    void ShowAfterStart(std::shared_ptr<const IUpgradeData> e);

    // By master id, with that many rebirths.
    void ShowByGachaType(GACHA_TYPE type, int id, int rebirths, int count);
    void ShowEquipment(int id, int rebirths) { ShowByGachaType(GACHA_TYPE::EQUIPMENT, id, rebirths, 0); }
    void ShowCard(int id, int rebirths) { ShowByGachaType(GACHA_TYPE::CARD, id, rebirths, 0); }
    void ShowMonster(int id, int rebirths, bool showFrame);

    /// Empties it. A record given to ShowAfterStart then waits until the icon is next enabled.
    void Clear();

    Ref<Label> clover, itemcount;
    Ref<Image> frame, card, monster, equipment, element;
    Ref<Object> cloverGroup, itemCountGroup;

    FIELDS(clover, itemcount, frame, card, monster, equipment, element, cloverGroup, itemCountGroup)

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { isEnabled = false; }

private:
    void DrawWaiting();
    void Draw(std::shared_ptr<InventoryDataUI> e, bool showFrame);
    Routine DrawRecord(std::shared_ptr<InventoryDataUI> e, bool showFrame);
    void DrawUpgradeData(const IUpgradeData& e);
    void DrawMarks(int rebirths, const std::string& badge);
    void Blank();

    std::shared_ptr<InventoryDataUI> localE;
    std::shared_ptr<const IUpgradeData> localE2;
    bool isStarted = false, isEnabled = false;
    RoutineHandle drawing_;
};

}  // namespace gf
