#pragma once

#include <array>
#include <optional>

namespace gf {

/// Monsters, cards and equipment are ranked from 1 to this.
inline constexpr int kTopRank = 6;

/// One value for each rank.
template <class T>
using RankTable = std::array<T, kTopRank>;

/// None for a rank outside the table.
template <class T>
constexpr std::optional<T> AtRank(const RankTable<T>& table, int rank) {
    if (rank < 1 || rank > kTopRank) return std::nullopt;
    return table[rank - 1];
}

/// How much faster than the lowest rank a card or a piece of equipment grows.
constexpr int RankMultiplier(int rank) { return AtRank(RankTable<int>{1, 2, 3, 4, 6, 12}, rank).value_or(1); }

}  // namespace gf
