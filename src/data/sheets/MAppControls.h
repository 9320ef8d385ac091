/*
 * Carries one row of a sheet, its three columns filled by name through FIELDS.
 */
#pragma once

#include <string>

#include "data/sheets/SpreadSheetModelBase.h"

namespace gf {

struct MAppControls : SpreadSheetModelBase {
    static constexpr std::string_view kName = "MAppControls";

    int isMaintainance = 0;
    std::string andVersion, assetBundleVersion;
    FIELDS(isMaintainance, andVersion, assetBundleVersion)
};

}  // namespace gf
