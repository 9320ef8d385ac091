/*
 * Reads evolution targets out of a comma list of ids.
 */
#include "data/master/EvoAbleModelBase.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace gf {

bool EvoAbleModelBase::IsMyRebornTarget(int checkId) const {
    // Ids are compared as text, so 5 does not match "15", nor does 12 match "012".
    return HasRebornTarget() && std::ranges::count(Split(rebornToId, ','), std::to_string(checkId)) > 0;
}

int EvoAbleModelBase::GetEvoToId() const {
    if (!HasRebornTarget()) return 0;
    // Being static, the stream is shared by all rows.
    static RandomStream random("evolution");
    const std::vector<std::string> targets = Split(rebornToId, ',');
    return ParseInt(targets[random.Range(0, static_cast<int>(targets.size()))]).value_or(0);
}

}  // namespace gf
