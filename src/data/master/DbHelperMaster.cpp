/*
 * Loads the master tables into memory in the constructor and answers later lookups from there.
 * Find goes by the key member given to each table, while the filter methods scan the rows and keep
 * those that match. The two Init methods complete the rows in place after loading, so later
 * lookups get the finished rows. Texts and levels have a fallback for a missing row, unlike the
 * plain lookups by id.
 */
#include "data/master/DbHelperMaster.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/Define.h"
#include "data/master/MasterRecords.h"
#include "engine/base/Log.h"

namespace gf {
namespace {

template <class T>
Rows<T> ReadTable(std::string_view order = "") {
    return Repository::MasterDB().ExecuteQuery<T>(fmt::format("select * from {} {}", TableName<T>(), order));
}

// An unset filter field accepts any row. The type_identity_t keeps the second argument out of
// deduction, so T comes from the filter alone and the row's value is converted to it.
template <class T>
bool Matches(const std::optional<T>& wanted, const std::type_identity_t<T>& actual) {
    return !wanted || *wanted == actual;
}

}  // namespace

// The member named after each table is the key that Find uses: items go by itemId, levels by level
// and missions by missionId, not by id. Drops are sorted by rate at load, ties by rowid, and
// GetMDrop relies on this for its order.
DbHelperMaster::DbHelperMaster()
    : monsterList(ReadTable<MMonster>(), &MMonster::id),
      spawnList(ReadTable<MSpawn>(), &MSpawn::id),
      stageList(ReadTable<MStage>(), &MStage::id),
      equipmentList(ReadTable<MEquipment>(), &MEquipment::id),
      textList(ReadTable<MText>(), &MText::id),
      baseDropList(ReadTable<MBaseDrop>(), &MBaseDrop::id),
      dropList(ReadTable<MDrop>("order by rate asc, rowid"), &MDrop::id),
      cardList(ReadTable<MCard>(), &MCard::id),
      activeSkillList(ReadTable<MActiveSkill>(), &MActiveSkill::id),
      passiveAbilityList(ReadTable<MPassiveAbility>(), &MPassiveAbility::id),
      passiveSkillList(ReadTable<MPassiveSkill>(), &MPassiveSkill::id),
      itemList(ReadTable<MItem>(), &MItem::itemId),
      shopList(ReadTable<MShop>(), &MShop::id),
      levelingList(ReadTable<MLeveling>(), &MLeveling::level),
      missionList(ReadTable<MMission>(), &MMission::missionId),
      missionTextList(ReadTable<MMissionText>(), &MMissionText::id) {}

void DbHelperMaster::InitDrop() {
    for (const auto& drop : dropList.rows()) drop->monsterIdList();
}

void DbHelperMaster::InitPassiveAbilityAndDropData() {
    for (const auto& skill : passiveSkillList.rows()) skill->InitAbility();
    for (const auto& equipment : equipmentList.rows()) equipment->InitAbility();
    for (const auto& monster : monsterList.rows()) {
        monster->InitAbility();
        monster->InitDropData();
    }
}

// Set fields must all match: a filter with only rank 3 gives every monster of rank 3, and an empty
// filter gives the whole table. The other filter methods work the same way.
Rows<MMonster> DbHelperMaster::GetMMonster(const MMonsterFilter& filter) const {
    return monsterList.Where([&](const MMonster& row) {
        return Matches(filter.id, row.id) && Matches(filter.leg, row.leg) && Matches(filter.type, row.Type()) &&
               Matches(filter.element, row.Element()) && Matches(filter.rank, row.rank) &&
               Matches(filter.isAggressive, row.isAggressive);
    });
}

Rows<MItem> DbHelperMaster::GetMItem(const MItemFilter& filter) const {
    return itemList.Where([&](const MItem& row) {
        return Matches(filter.id, row.id) && Matches(filter.type, row.itemType()) &&
               Matches(filter.itemId, row.itemId) && Matches(filter.charId, row.charId);
    });
}

Rows<MEquipment> DbHelperMaster::GetMEquipment(const MEquipmentFilter& filter) const {
    return equipmentList.Where([&](const MEquipment& row) {
        return Matches(filter.id, row.id) && Matches(filter.equipmentId, row.equipmentId) &&
               Matches(filter.type, row.equipmentType()) && Matches(filter.rank, row.rank);
    });
}

Rows<MCard> DbHelperMaster::GetMCard(const MCardFilter& filter) const {
    return cardList.Where([&](const MCard& row) {
        return Matches(filter.id, row.id) && Matches(filter.monsterId, row.monsterId) &&
               Matches(filter.type, row.Type()) && Matches(filter.rank, row.rank) &&
               Matches(filter.activeSkillId, row.activeSkillId) && Matches(filter.passiveSkillId, row.passiveSkillId);
    });
}

Rows<MShop> DbHelperMaster::GetMShop(const MShopFilter& filter) const {
    return shopList.Where([&](const MShop& row) {
        return Matches(filter.id, row.id) && Matches(filter.targetId, row.targetId) &&
               Matches(filter.targetType, row.TargetType()) && Matches(filter.shopId, row.shopId) &&
               Matches(filter.coin, row.coin) && Matches(filter.gem, row.gem);
    });
}

Rows<MBaseDrop> DbHelperMaster::GetMBaseDrop(const MBaseDropFilter& filter) const {
    return baseDropList.Where(
        [&](const MBaseDrop& row) { return Matches(filter.id, row.id) && Matches(filter.rate, row.rate); });
}

Rows<MDrop> DbHelperMaster::GetMDrop(const MDropFilter& filter) const {
    // The filter's equipmentId is compared with the dropId column.
    return dropList.Where([&](const MDrop& row) {
        return Matches(filter.id, row.id) && Matches(filter.rate, row.rate) &&
               Matches(filter.equipmentId, row.dropId) && Matches(filter.dropTag, row.dropTag);
    });
}

Rows<MPassiveSkill> DbHelperMaster::GetBuyableMPassiveSkill(int rank) const {
    // A price of 0 keeps a skill out of this list, whatever its shopRank.
    return passiveSkillList.Where([&](const MPassiveSkill& row) { return row.price > 0 && row.shopRank == rank; });
}

Rows<MPassiveAbility> DbHelperMaster::GetMPassiveAbilityByGroupId(int groupId) const {
    return passiveAbilityList.Where([&](const MPassiveAbility& row) { return row.groupId == groupId; });
}

// Goes from one floor to its whole tower: if spawn 40 is the condition of a row with missionId 7,
// all rows with missionId 7 are returned. When several rows name the spawn, the first in table
// order decides.
Rows<MMission> DbHelperMaster::GetTowerMMissionListBySpawn(int spawnId) const {
    const auto floor = FirstOf(missionList.Where([&](const MMission& row) {
        return row.missionType() == MISSION_TYPE::CLEAR_MSPAWN && row.condition1 == spawnId;
    }));
    return floor ? GetTowerMMissionListByMissionId(floor->missionId) : Rows<MMission>();
}

Rows<MMission> DbHelperMaster::GetTowerMMissionListByMissionId(int missionId) const {
    // The floors of a tower share one missionId, so Find would give just the first. The sort below
    // works on this separate list and leaves the table's order alone.
    Rows<MMission> chain = missionList.Where([&](const MMission& row) { return row.missionId == missionId; });
    std::ranges::stable_sort(chain, {}, &MMission::id);
    return chain;
}

int DbHelperMaster::BaseDropRate(DROPTYPE type) const {
    if (type != DROPTYPE::COIN && type != DROPTYPE::EGG && type != DROPTYPE::CARD) return 0;
    // The base table is keyed by the DROPTYPE number, and a type whose row is missing also gets 0.
    const auto row = baseDropList.Find(static_cast<int>(type));
    return row ? row->rate.value() : 0;
}

std::shared_ptr<MText> DbHelperMaster::FindText(int textId) const {
    auto row = textList.Find(textId);
    if (!row) LogError(fmt::format("GETTEXT ERROR id :{}", textId));
    return row;
}

std::string DbHelperMaster::GetText(int textId) const {
    const auto row = FindText(textId);
    return row ? WithLineBreaks(row->text()) : "";
}

std::string DbHelperMaster::GetEngText(MTEXT_NUM mtextNum) const {
    // Reads the English column whatever the current language is.
    const auto row = FindText(static_cast<int>(mtextNum));
    return row ? WithLineBreaks(row->eng) : "";
}

std::shared_ptr<MLeveling> DbHelperMaster::GetLevelingData(int currentLevel) const {
    if (auto row = levelingList.Find(currentLevel)) return row;
    auto top = levelingList.Find(Define::MAX_CHAR_LEVEL);
    // Without the top row there is nothing to fall back on, so this throws instead of returning
    // null.
    if (!top) throw SqliteException("The level table has no row for the top level");
    // The row is the table's own, not a copy, so later lookups of MAX_CHAR_LEVEL itself see this
    // value too.
    top->needExp = std::numeric_limits<int>::max();
    return top;
}

}  // namespace gf
