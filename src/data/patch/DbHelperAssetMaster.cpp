/*
 * Reads three tables whole on construction and answers from those copies, so it does not see later
 * changes to the database.
 */
#include "data/patch/DbHelperAssetMaster.h"

namespace gf {
namespace {

// The list is taken by value, so erasing leaves the caller's own list intact. An unknown id gives
// an empty list.
template <class T>
Rows<T> WithId(Rows<T> rows, std::optional<int> id) {
    if (id) std::erase_if(rows, [&](const auto& row) { return row->id != *id; });
    return rows;
}

}  // namespace

DbHelperAssetMaster::DbHelperAssetMaster()
    : bundles_(AssetMasterDb().ExecuteQuery<MasterPatch>("select * from MasterPatch")),
      loads_(AssetMasterDb().ExecuteQuery<LoadList>("select * from LoadList")),
      versions_(AssetMasterDb().ExecuteQuery<MVersion>("select * from MVersions")) {}

Rows<MasterPatch> DbHelperAssetMaster::GetMasterPatch(std::optional<int> id) const {
    return WithId(GetMasterPatchList(), id);
}

Rows<LoadList> DbHelperAssetMaster::GetLoadList(std::optional<int> id) const { return WithId(loads_, id); }

}  // namespace gf
