#pragma once

#include "inventory/InventoryManagerBase.h"

namespace gf {

/// The owned cards, below the four decks.
class InventoryCardManager : public InventoryManagerBase {
public:
    InventoryCardManager() : InventoryManagerBase(INVENTORY_TYPE::CARD) {}

private:
    Routine SetUp() override;
    Routine DoInitTopContent(Records toshowData) override;
    Routine DoInitMiddleContent() override;
    Routine AfterEndAniFn() override;
    Ref<ObjectPart> Deck(int number) const;
    void EmptyDecks();
    /// Positions count from 1.
    Routine FillPosition(Ref<ObjectPart> deck, int n, Record data);

    Ref<Object> eqRoot;
};

}  // namespace gf
