/*
 * Supplies the fallback row and matches rows to the running app version.
 */
#include "data/sheets/MServerSelects.h"

#include "engine/device/Device.h"

namespace gf {

MServerSelects MServerSelects::BuiltIn() {
    return {.version = std::string(kAnyVersion),
            .keyName = "default",
            .phpUrl = "/api",
            .spreadSheetKey = "live",
            .MBonusExtras = "MBonusExtras",
            .MNews = "MNews",
            .MPickupGachas = "MPickupGachas",
            .MDailyBosses = "MDailyBosses",
            .MGifts = "MGifts",
            .googleTimeUrl = "/getdate.php",
            .MAppControls = "MAppControls"};
}

bool MServerSelects::IsPassValidate() const {
    // A row for any version passes even when it is not active, which BuiltIn relies on: it leaves
    // active at 0.
    return (active == 1 && version == Device::AppVersion()) || version == kAnyVersion;
}

}  // namespace gf
