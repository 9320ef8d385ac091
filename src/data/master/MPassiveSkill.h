#pragma once

#include <unordered_map>

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"
#include "data/Records.h"
#include "data/master/ModelBase.h"

namespace gf {

/// A lasting effect of a card or a character. A blank one serves as a container for sums of passive values.
struct MPassiveSkill : ModelBase {
    static constexpr std::string_view kName = "MPassiveSkill";

    int_ maxLevel, maxRebirth, passiveGroupId;
    /// In hero cards, for an extra slot; 0 when it is not for sale.
    int_ price;
    int_ shopRank;
    FIELDS_WITH_BASE(ModelBase, maxLevel, maxRebirth, passiveGroupId, price, shopRank)

    static std::shared_ptr<MPassiveSkill> Get(int id);
    /// A view of the skill alone, at level 0. Its `passiveSkill` is none for an unknown id.
    static std::shared_ptr<SkillData> GetSkillDataFromPassiveId(int passiveId);

    /// As stored, line-break marks included.
    std::string detail() const override;

    /// Sets the values to the sums of the row's ability group.
    void InitAbility();
    float GetValue(PASSIVE_TYPE p) const;
    void SetValue(PASSIVE_TYPE p, float v) { valDic[p] = v; }
    void AddValue(PASSIVE_TYPE p, float v) { valDic[p] += v; }
    bool HasUniqueAbility() const;

private:
    std::unordered_map<PASSIVE_TYPE, float> valDic;
};

}  // namespace gf
