#pragma once

#include <string>

#include "data/sheets/SpreadSheetModelBase.h"

namespace gf {

/// Where one version of the game finds its web service and live sheets. Addresses may be relative to the server in use.
struct MServerSelects : SpreadSheetModelBase {
    static constexpr std::string_view kName = "MServerSelects";
    static constexpr std::string_view kAnyVersion = "default";

    int active = 0;
    std::string version, keyName, phpUrl, spreadSheetKey;
    /// The tab ids of those tables.
    std::string MBonusExtras, MNews, MPickupGachas, MDailyBosses, MGifts;
    std::string googleTimeUrl;
    std::string MAppControls;
    FIELDS(active, version, keyName, phpUrl, spreadSheetKey, MBonusExtras, MNews, MPickupGachas, MDailyBosses, MGifts,
           googleTimeUrl, MAppControls)

    /// The row to fall back on: everything from the server in use, under the shipped names.
    static MServerSelects BuiltIn();

    bool IsPassValidate() const;
};

}  // namespace gf
