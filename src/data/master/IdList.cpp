/*
 * Parses comma lists of numbers into ids or tags; ParseTagList builds on ParseIdList.
 */
#include "data/master/IdList.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace gf {

std::vector<int> ParseIdList(std::string_view list) {
    std::vector<int> ids;
    for (const std::string& piece : Split(list, ',')) {
        if (const auto id = ParseInt(piece)) ids.push_back(*id);
    }
    return ids;
}

std::vector<TAG> ParseTagList(std::string_view list) {
    std::vector<TAG> tags;
    for (const int id : ParseIdList(list)) {
        const auto tag = static_cast<TAG>(id);
        // A repeat is dropped and the first place kept, so tags "5,3,5" give 5 and 3.
        if (tag != TAG::none && std::ranges::find(tags, tag) == tags.end()) tags.push_back(tag);
    }
    return tags;
}

}  // namespace gf
