/*
 * Turns a text of odds into a map sorted by rank, dropping unusable pairs so that callers need not
 * check them.
 */
#include "features/item/ItemHelper.h"

#include "engine/base/Strings.h"

namespace gf {

std::map<int, int> ItemHelper::GetRandomBase(std::string_view table) {
    std::map<int, int> percents;
    for (const std::string& piece : Split(table, ';')) {
        const std::vector<std::string> pair = Split(piece, ':');
        if (pair.size() < 2) continue;
        const int rank = ParseInt(pair[0]).value_or(0), percent = ParseInt(pair[1]).value_or(0);
        // emplace keeps the first entry of a repeated rank: "5:3;5:9" gives 3 for rank 5.
        if (rank >= 1 && percent >= 1) percents.emplace(rank, percent);
    }
    return percents;
}

}  // namespace gf
