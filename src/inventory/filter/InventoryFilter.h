#pragma once

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "inventory/InventoryDataUI.h"

namespace gf {

/// Knows which tag each filter choice accepts. Choices of one group are alternatives; the groups all have to agree.
class InventoryFilter : public Singleton<InventoryFilter> {
public:
    /// A member of one of the filter enumerations.
    using Choice = FilterTag;

    InventoryFilter();

    /// The number at the end of its name.
    static int GroupOf(Choice filter);

    bool Checkfilter(const std::vector<Choice>& filter, const std::vector<FilterTag>& targetList) const;

private:
    struct Setting {
        Choice filter;
        FilterTag target;
    };

    void AddFilter(Choice filter, FilterTag target) { filterSettingList[GroupOf(filter)].push_back({filter, target}); }

    std::map<int, std::vector<Setting>> filterSettingList;
};

}  // namespace gf
