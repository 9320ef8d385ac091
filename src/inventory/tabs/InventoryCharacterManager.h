#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// The owned characters, below the box of the main character, the pets and the friends.
class InventoryCharacterManager : public InventoryManagerBase {
public:
    InventoryCharacterManager() : InventoryManagerBase(INVENTORY_TYPE::CHARACTER) {}

private:
    Routine SetUp() override;
    Routine DoInitTopContent(Records toshowData) override;
};

}  // namespace gf
