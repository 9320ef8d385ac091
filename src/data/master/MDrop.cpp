/*
 * Turns a drop row's tag and id texts into one list of monster ids and answers whether a monster
 * is on it. The list is built at the first question and then kept, so the texts must be loaded
 * before that.
 */
#include "data/master/MDrop.h"

#include <algorithm>

#include "data/master/DbHelperMaster.h"
#include "data/master/IdList.h"
#include "data/master/MMonster.h"
#include "engine/base/Strings.h"

namespace gf {
namespace {

constexpr int kEveryMonster = static_cast<int>(DROPCODE::DROPALL);
constexpr int kNoMonster = static_cast<int>(DROPCODE::NONE);

std::vector<int> MonstersByTag(const std::string& dropTag) {
    if (EqualsIgnoringCase(dropTag, "all")) return {kEveryMonster};
    // Yields a marker rather than an empty list; ids from dropByMonId are still added after it.
    if (dropTag.empty() || dropTag == "0" || EqualsIgnoringCase(dropTag, "none")) return {kNoMonster};
    const std::vector<TAG> tags = ParseTagList(dropTag);
    std::vector<int> ids;
    for (const auto& monster : DbHelperMaster::Instance()->GetMMonster()) {
        if (monster->IsAnyTagIn(tags)) ids.push_back(monster->id);
    }
    return ids;
}

}  // namespace

const std::vector<int>& MDrop::monsterIdList() const {
    if (!_monsterIdList) {
        _monsterIdList = MonstersByTag(dropTag);
        // A monster matched by both tag and id is listed twice, which does not change
        // IsDroppedBy().
        for (const int monsterId : ParseIdList(dropByMonId)) _monsterIdList->push_back(monsterId);
    }
    return *_monsterIdList;
}

bool MDrop::IsDroppedBy(int monsterId) const {
    return std::ranges::any_of(monsterIdList(),
                               [&](int listed) { return listed == monsterId || listed == kEveryMonster; });
}

}  // namespace gf
