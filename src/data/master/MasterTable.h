#pragma once

#include <functional>
#include <unordered_map>

#include "data/Records.h"

namespace gf {

/// The rows of a table in their stored order, with an index on one column.
template <class T>
class MasterTable {
public:
    MasterTable() = default;
    /// `key` is a pointer to the indexed member.
    template <class Key>
    MasterTable(Rows<T> rows, Key key) : rows_(std::move(rows)) {
        for (const auto& row : rows_) index_.try_emplace(std::invoke(key, *row), row);
    }

    const Rows<T>& rows() const { return rows_; }

    /// The first row with that key, or none.
    std::shared_ptr<T> Find(int key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }

    template <class Test>
    Rows<T> Where(Test test) const {
        Rows<T> matches;
        for (const auto& row : rows_) {
            if (test(*row)) matches.push_back(row);
        }
        return matches;
    }

private:
    Rows<T> rows_;
    std::unordered_map<int, std::shared_ptr<T>> index_;
};

}  // namespace gf
