#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/DbHelper.h"
#include "data/patch/PatchRecords.h"

namespace gf {

/// The index of the assets in the downloaded bundles. Lookups see it as of the last InitList.
class DbHelperPatch : public DbHelper<DbHelperPatch> {
public:
    DbHelperPatch() { InitList(); }

    /// The bundle's name, "_", and the asset's file name up to its first dot. None when the address names no bundle.
    static std::optional<std::string> AssetCode(std::string_view bundleUrl, std::string_view assetName);

    void InitList();
    std::shared_ptr<PatchDetail> GetPatchDetailByAssetCode(std::string_view code) const;
    /// A code with "*" in it matches every code that contains the rest of it.
    Rows<PatchDetail> GetPatchDetailListByAssetCode(std::string_view code) const;
    std::vector<LoadMsgQueue> GetLoadMsgQueueListByAssetCode(std::string_view assetCode) const;
    Rows<LoadList> GetLoadList(std::string_view sceneName, std::string_view optional) const;
    std::vector<LoadMsgQueue> GetLoadMsgQueueBySceneNameAndOptional(std::string_view sceneName,
                                                                    std::string_view optional) const;

    bool AddPatchDetail(const PatchDetail& obj) { return InsertOrUpdate(obj, DB_LIST::Patch, {"id"}, true); }
    bool ResetPatchDetail() { return EmptyTable(PatchDetail::kName); }
    bool ResetMasterPatch() { return EmptyTable(MasterPatch::kName); }

    std::shared_ptr<PatchVersion> GetPatchVersion() const;
    /// Also marks the index as needing a rebuild.
    bool UpdatePatchVersion(const std::string& version);
    bool ClearFlagPatchVersion();

private:
    /// Its ids start at 1 again.
    static bool EmptyTable(std::string_view table);

    Rows<PatchDetail> patchDetail;
};

}  // namespace gf
