#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// The active skills of the cards in the decks, or everything passive that the main character has.
class InventorySkillManager : public InventoryManagerBase {
public:
    InventorySkillManager() : InventoryManagerBase(INVENTORY_TYPE::SKILL) {}

    enum class mode { active, passive };
    /// The opener may set it before the tab starts.
    mode currentMode = mode::active;

private:
    Routine SetUp() override;
    void NormalMenuMode() override;
    Routine DoInitMiddleContent() override;
    Routine DoInitContentItem(Records toshowData) override;
    void SwitchTo(mode wanted);
    void MarkMode();
    Routine AddSkillRow(Record data);
    void AddPassiveBlock();
};

}  // namespace gf
