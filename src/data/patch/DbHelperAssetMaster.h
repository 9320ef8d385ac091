#pragma once

#include <optional>

#include "data/db/DbHelper.h"
#include "data/patch/PatchRecords.h"

namespace gf {

/// The bundles of this version of the game, and what each scene preloads.
class DbHelperAssetMaster : public DbHelper<DbHelperAssetMaster> {
public:
    DbHelperAssetMaster();

    const Rows<MasterPatch>& GetMasterPatchList() const { return bundles_; }
    const Rows<MVersion>& GetMversionList() const { return versions_; }

    // Every row when no id is given.
    Rows<MasterPatch> GetMasterPatch(std::optional<int> id = {}) const;
    Rows<LoadList> GetLoadList(std::optional<int> id = {}) const;
    std::shared_ptr<MVersion> GetMVersion() const { return FirstOf(GetMversionList()); }

private:
    Rows<MasterPatch> bundles_;
    Rows<LoadList> loads_;
    Rows<MVersion> versions_;
};

}  // namespace gf
