/*
 * Turns asset codes into the bundle addresses and versions to load them from. A scene's LoadList
 * rows give codes or patterns, the index in memory resolves these to assets, and each asset's
 * masterId leads to its bundle in the asset master. Writes go to the database alone, so InitList
 * has to run before lookups see them.
 */
#include "data/patch/DbHelperPatch.h"

#include <algorithm>

#include "data/patch/DbHelperAssetMaster.h"
#include "engine/base/Strings.h"

namespace gf {

std::optional<std::string> DbHelperPatch::AssetCode(std::string_view bundleUrl, std::string_view assetName) {
    constexpr std::string_view kMarker = "&myassetname=";
    const size_t marker = bundleUrl.find(kMarker);
    if (marker == bundleUrl.npos) return std::nullopt;
    const std::string_view rest = bundleUrl.substr(marker + kMarker.size());
    // The name ends at a second marker, if there is one. A bundle "ui" with the asset
    // "Icons/hat.big.png" gives "ui_hat".
    const std::string bundle(rest.substr(0, rest.find(kMarker)));
    return bundle + "_" + Split(Split(assetName, '/').back(), '.').front();
}

void DbHelperPatch::InitList() { patchDetail = PatchDB().ExecuteQuery<PatchDetail>("select * from PatchDetail"); }

std::shared_ptr<PatchDetail> DbHelperPatch::GetPatchDetailByAssetCode(std::string_view code) const {
    const auto found = std::ranges::find(patchDetail, code, &PatchDetail::assetCode);
    return found == patchDetail.end() ? nullptr : *found;
}

Rows<PatchDetail> DbHelperPatch::GetPatchDetailListByAssetCode(std::string_view code) const {
    Rows<PatchDetail> found;
    if (Contains(code, "*")) {
        // The place of the star does not matter: "hat*" also finds "ui_hat_red".
        const std::string piece = ReplaceAll(code, "*", "");
        std::ranges::copy_if(patchDetail, std::back_inserter(found),
                             [&](const auto& row) { return Contains(row->assetCode, piece); });
    } else if (auto row = GetPatchDetailByAssetCode(code)) {
        found.push_back(std::move(row));
    }
    return found;
}

std::vector<LoadMsgQueue> DbHelperPatch::GetLoadMsgQueueListByAssetCode(std::string_view assetCode) const {
    std::vector<LoadMsgQueue> entries;
    for (const auto& asset : GetPatchDetailListByAssetCode(assetCode)) {
        // An asset whose bundle is not in the asset master is left out without notice.
        if (const auto bundle = FirstOf(DbHelperAssetMaster::Instance()->GetMasterPatch(asset->masterId))) {
            entries.push_back({bundle->bundleUrl, bundle->version, asset->path});
        }
    }
    return entries;
}

Rows<LoadList> DbHelperPatch::GetLoadList(std::string_view sceneName, std::string_view optional) const {
    Rows<LoadList> rows = DbHelperAssetMaster::Instance()->GetLoadList();
    // Both columns must match exactly. The rows are a copy, so the asset master keeps its full
    // list.
    std::erase_if(rows, [&](const auto& row) { return row->sceneName != sceneName || row->optional != optional; });
    return rows;
}

std::vector<LoadMsgQueue> DbHelperPatch::GetLoadMsgQueueBySceneNameAndOptional(std::string_view sceneName,
                                                                               std::string_view optional) const {
    std::vector<LoadMsgQueue> entries;
    for (const auto& row : GetLoadList(sceneName, optional)) {
        // Entries keep the order of the LoadList rows, and an asset that two rows match is listed
        // twice.
        std::ranges::move(GetLoadMsgQueueListByAssetCode(row->assetCode), std::back_inserter(entries));
    }
    return entries;
}

std::shared_ptr<PatchVersion> DbHelperPatch::GetPatchVersion() const {
    return PatchDB().QueryFirst<PatchVersion>("select * from PatchVersion");
}

bool DbHelperPatch::UpdatePatchVersion(const std::string& version) {
    // One statement sets both, so the new version is never stored without its reload flag.
    return Execute(DB_LIST::Patch, "update PatchVersion set version = ?, needReload = 1", {version});
}

bool DbHelperPatch::ClearFlagPatchVersion() {
    // The row is read afresh so that writing it back keeps the stored version; without a row there
    // is nothing to clear.
    const auto row = GetPatchVersion();
    if (!row) return false;
    row->needReload = false;
    return InsertOrUpdate(*row, DB_LIST::Patch, {}, true);
}

bool DbHelperPatch::EmptyTable(std::string_view table) {
    const std::string name(table);
    // SQLite keeps the last id of an autoincrement table here. A table name cannot be bound as a
    // parameter in the delete, but here it is plain data and can.
    return Execute(DB_LIST::Patch, "delete from " + name) &&
           Execute(DB_LIST::Patch, "update sqlite_sequence set seq = 0 where name = ?", {name});
}

}  // namespace gf
