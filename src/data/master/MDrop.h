#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"

namespace gf {

/// A piece of equipment or an item that some monsters drop.
struct MDrop {
    static constexpr std::string_view kName = "MDrop";

    int id = 0;
    /// In thousandths, before bonuses.
    int_ rate;
    int_ dropType, dropId;
    /// "all", "none", or a comma list of TAG values.
    std::string dropTag;
    /// A comma list of further monsters.
    std::string dropByMonId;
    int_ minDropLevel;
    bool bossOnly = false;
    FIELDS(id, rate, dropType, dropId, dropTag, dropByMonId, minDropLevel, bossOnly)

    DROPTYPE DropType() const { return static_cast<DROPTYPE>(dropType.value()); }
    /// May hold the DROPCODE values.
    const std::vector<int>& monsterIdList() const;
    bool IsDroppedBy(int monsterId) const;

private:
    mutable std::optional<std::vector<int>> _monsterIdList;
};

}  // namespace gf
