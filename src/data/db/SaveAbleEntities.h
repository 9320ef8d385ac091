#pragma once

#include "data/db/DbHelper.h"

namespace gf {

/// Base of the player records that write themselves.
template <class T>
struct SaveAbleEntities {
    bool SaveToPlayerDB() const { return Repository::InsertOrUpdate(static_cast<const T&>(*this), DB_LIST::Player); }
    bool SaveToPlayerDB2() const { return Repository::InsertOrUpdate(static_cast<const T&>(*this), DB_LIST::Player2); }
};

}  // namespace gf
