#pragma once

#include <optional>

#include "data/Records.h"
#include "detail/helper/ItemDetailHelperBase.h"

namespace gf {

class CommonButton;

/// The window of a character: its status, its skills, and what can be done with it.
class ItemDetailCharacterHelper : public ItemDetailHelperBase {
public:
    using ItemDetailHelperBase::ItemDetailHelperBase;

    /// Has a copy of the character box template show that character. With a list of pets it shows the party's slots.
    static void CoreSetEquippingcharbox(Ref<Object> charBox, Record record,
                                        std::optional<Rows<InventoryDataUI>> petRecords, bool clickAble,
                                        Ref<Object> content_drop = nullptr);

protected:
    std::string infoText() const override;
    Routine InitTopContent(Ref<Object> detailObj, Record record) override;
    void InitMainContent(Ref<Object> detailObj, Record record) override;
    void InitDetailTopBtn(Ref<Object> detailObj, Record record) override;

    Routine DoTrash(Record record) override;
    Routine DoEvolute(Record record, Ref<Object> detailObj) override;
    Routine DoEquip(Record record, Ref<Object> detailObj) override;
    Routine DoPetEquip(Record record, Ref<Object> detailObj) override;
    Routine DoRebirthChar(Record record) override;

private:
    /// The character as it was when the window was filled.
    const PlayerData& Shown() const;
    /// The character as it is stored now; none when it is gone.
    std::shared_ptr<PlayerData> Current() const;
    static void MarkItemsChanged();
    Routine ReloadWindowById(int id) const { return ReloadWindowOf(INVENTORY_TYPE::CHARACTER, id); }
    void AddTab(Ref<Object> group, const std::string& label, Action action, bool selected = false);

    // The status tab.
    void InitCharUIStatus();
    /// With points to spend, scrolled down to the rows that spend them.
    Routine ShowStatusRows(RowLines rows, bool pointsToSpend);
    void SetPlusBtnCore(STATUS_POINT l, STATUS_POINT r);
    Routine AddStatus(STATUS_POINT statusPoint, int num);
    void InitBuyStatusPointBtn();
    void UseCandy(int stackId);
    void OfferPointsForGems();
    void OfferPointsForAdvert();
    Routine ReloadAfterStatusChage();

    // The skill tabs. Extra slots count from 0.
    void AddSkillTabs(Ref<Object> tabs);
    void AddExtraTabs(Ref<Object> tabs);
    Routine InitCharUISkill(int lv);
    void ShowSkillShop(int slot);
    void InitBuySkillBtn(int slot);
    void InitChooseSkillByLevel(Ref<Object> group, int rank, int slot);
    Routine InitCharUIBuySkill(int viewRank, int slot);
    void InitRemoveSkillBtn(int slot);
    void ReloadAfterSkillChange();

    // The actions.
    Routine RemoveCharObject();
};

}  // namespace gf
