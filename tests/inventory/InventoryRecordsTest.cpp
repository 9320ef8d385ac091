/*
 * Loads the records of several kinds from small tables and checks what the menu relies on: how
 * many are listed, their price and count, the areas they may be dropped on, and their filter tags.
 */
#include "data/player/DbHelperPlayer.h"
#include "inventory/InventoryDataConnector.h"
#include "support/SmallTablesTest.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;
using testing::UnorderedElementsAreArray;

class InventoryRecords : public SmallTablesTest {
protected:
    static Rows<InventoryDataUI> Load(INVENTORY_TYPE type) {
        Rows<InventoryDataUI> loaded;
        // The loader is a routine that delivers through a callback. It is run to its end here, so
        // the rows are complete when Load returns.
        RunToEnd(InventoryDataConnector::GetInventoryData(type, [&loaded](auto records) { loaded = records; }));
        return loaded;
    }
};

TEST_F(InventoryRecords, EachKindIsListedWithItsPriceAndItsDropAreas) {
    SetTable("MItems", "id,itemId,type,coin\n1,1,POTION,25");
    SetTable("TPlayerItems", "id,itemId,count\n1,1,3");
    // Just the first of these offers is to be listed: the second has no target, and the third
    // belongs to another shop.
    SetTable("MShops", "id,shopId,targetType,targetId\n1,1,EQUIP,1\n2,1,NONE,1\n3,2,ITEM,1");
    // Each case names the expected number of records and the index of the one examined. The three
    // character cases show that the drop areas depend on the single record and not only on its
    // kind: the first takes none, the second content and main character, the third main character
    // and pet.
    const struct {
        INVENTORY_TYPE type;
        size_t listed, index;
        int sellPrice, count;
        /// Normal, content, main character, pet, hot key.
        std::array<bool, 5> areas;
    } cases[] = {
        {EQUIPMENT, 2, 0, 240, 1, {0, 1, 0, 0, 1}},     {CARD, 3, 1, 15000, 1, {1, 0, 0, 0, 0}},
        {CHARACTER, 3, 0, 1000, 1, {0, 0, 0, 0, 0}},    {CHARACTER, 3, 1, 77000, 1, {0, 1, 1, 0, 0}},
        {CHARACTER, 3, 2, 1000000, 1, {0, 0, 1, 1, 0}}, {ITEM, 1, 0, 60, 3, {1, 0, 0, 0, 1}},
        {SKILL, 1, 0, 10, 1, {0, 0, 0, 0, 1}},          {SHOP, 1, 0, 10, 0, {0, 0, 0, 0, 0}},
        {LIBCARD, 2, 0, 10, 1, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const auto records = Load(c.type);
        // Has to stop the test on a mismatch, because the next line indexes the list unchecked.
        ASSERT_EQ(records.size(), c.listed);
        const InventoryDataUI& record = *records[c.index];
        EXPECT_EQ(record.SellPrice(), c.sellPrice);
        EXPECT_EQ(record.count(), c.count);
        EXPECT_EQ((std::array{record.IsNormalDrop(), record.IsContentDrop(), record.IsMainCharDrop(),
                              record.IsPetDrop(), record.IsQuickDrop()}),
                  c.areas);
    }
    // An id that the tables lack gives an empty record.
    EXPECT_FALSE(InventoryDataConnector::DoConvertData(GACHA_TYPE::CARD, 99));
}

// The order of the tags is free, but a missing or an additional one fails the case, so a new tag
// on these rows has to be entered here as well.
TEST_F(InventoryRecords, TagsComeFromTheMasterRows) {
    using enum COMMON_FILTER_VALUE;
    const struct {
        INVENTORY_TYPE type;
        size_t index;
        std::vector<FilterTag> tags;
    } cases[] = {
        {LIBEQ, 1, {RARITY1, EQUIPMENT_TYPE::BODY, VITPLUS, DEFPLUS, HPPLUS, animalPercent}},
        {CARD,
         0,
         {RARITY4, CARD_TYPE::DECK1, ISACTIVE, MULTIPLETARGET, AOE, ATTACK_TYPE::HEALHP, ISPASSIVE, ATKPLUS, hitPlus}},
        {LIBCHAR, 0, {RARITY1, CHARACTER_TYPE::STR, ELEMENT_TYPE::NOELEMENT, TAG::human}},
        {CHARACTER, 1, {RARITY3, CHARACTER_TYPE::AGI, ELEMENT_TYPE::FIRE, TAG::animal, stun}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(Load(c.type).at(c.index)->GetFilterList(), UnorderedElementsAreArray(c.tags));
}

}  // namespace
}  // namespace gf
