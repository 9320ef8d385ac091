#pragma once

#include <string>

#include "core/GlobalEnum.h"
#include "data/db/DbHelper.h"
#include "data/master/MasterFilters.h"
#include "data/master/MasterTable.h"

namespace gf {

/// The game's read-only tables, read once and answered from memory. A lookup that misses gives none; lists are in
/// table order.
class DbHelperMaster : public DbHelper<DbHelperMaster> {
public:
    DbHelperMaster();

    // Rows look each other up through Instance(), so these run after the construction, in this order.
    void InitDrop();
    void InitPassiveAbilityAndDropData();

    std::shared_ptr<MMonster> GetMMonsterById(int id) const { return monsterList.Find(id); }
    std::shared_ptr<MStage> GetMStageById(int id) const { return stageList.Find(id); }
    std::shared_ptr<MSpawn> GetMSpawnById(int id) const { return spawnList.Find(id); }
    std::shared_ptr<MEquipment> GetMEquipmentByEquipmentId(int id) const { return equipmentList.Find(id); }
    std::shared_ptr<MItem> GetMItemByItemId(int itemid) const { return itemList.Find(itemid); }
    std::shared_ptr<MCard> GetMCardById(int id) const { return cardList.Find(id); }
    std::shared_ptr<MActiveSkill> GetMActiveSkillById(int id) const { return activeSkillList.Find(id); }
    std::shared_ptr<MPassiveSkill> GetMPassiveSkillById(int id) const { return passiveSkillList.Find(id); }
    /// The first row of that chain.
    std::shared_ptr<MMission> GetMMissionById(int missionId) const { return missionList.Find(missionId); }
    std::shared_ptr<MMissionText> GetMMissionTextByMissionId(int missionId) const {
        return missionTextList.Find(missionId);
    }

    const Rows<MStage>& GetMStageList() const { return stageList.rows(); }
    const Rows<MSpawn>& GetMSpawnList() const { return spawnList.rows(); }
    const Rows<MMission>& GetMMissionList() const { return missionList.rows(); }

    Rows<MMonster> GetMMonster(const MMonsterFilter& filter = {}) const;
    Rows<MItem> GetMItem(const MItemFilter& filter = {}) const;
    Rows<MEquipment> GetMEquipment(const MEquipmentFilter& filter = {}) const;
    Rows<MCard> GetMCard(const MCardFilter& filter = {}) const;
    Rows<MShop> GetMShop(const MShopFilter& filter = {}) const;
    Rows<MBaseDrop> GetMBaseDrop(const MBaseDropFilter& filter = {}) const;
    /// Rarest first.
    Rows<MDrop> GetMDrop(const MDropFilter& filter = {}) const;

    Rows<MPassiveSkill> GetBuyableMPassiveSkill(int rank) const;
    Rows<MPassiveAbility> GetMPassiveAbilityByGroupId(int groupId) const;
    /// The floors of the tower that has a floor with this spawn group; empty when there is no such tower.
    Rows<MMission> GetTowerMMissionListBySpawn(int spawnId) const;
    /// Ordered by id.
    Rows<MMission> GetTowerMMissionListByMissionId(int missionId) const;

    /// 0 for equipment and items, whose drop rows have rates of their own.
    int BaseDropRate(DROPTYPE type) const;

    // An unknown id is logged and gives "".
    std::string GetText(int textId) const;
    std::string GetText(MTEXT_NUM mtextNum) const { return GetText(static_cast<int>(mtextNum)); }
    std::string GetEngText(MTEXT_NUM mtextNum) const;

    /// A level without a row gets the top level's, which from then on needs more experience than can be had.
    std::shared_ptr<MLeveling> GetLevelingData(int currentLevel) const;
    /// Experience counts from 0 within each level.
    int GetFloorExp([[maybe_unused]] int currentLevel) const { return 0; }

private:
    std::shared_ptr<MText> FindText(int textId) const;

    MasterTable<MMonster> monsterList;
    MasterTable<MSpawn> spawnList;
    MasterTable<MStage> stageList;
    MasterTable<MEquipment> equipmentList;
    MasterTable<MText> textList;
    MasterTable<MBaseDrop> baseDropList;
    MasterTable<MDrop> dropList;
    MasterTable<MCard> cardList;
    MasterTable<MActiveSkill> activeSkillList;
    MasterTable<MPassiveAbility> passiveAbilityList;
    MasterTable<MPassiveSkill> passiveSkillList;
    MasterTable<MItem> itemList;
    MasterTable<MShop> shopList;
    MasterTable<MLeveling> levelingList;
    MasterTable<MMission> missionList;
    MasterTable<MMissionText> missionTextList;
};

}  // namespace gf
