#pragma once

#include <string>

#include "data/sheets/Schedule.h"
#include "data/sheets/SpreadSheetModelBase.h"

namespace gf {

struct MNews : SpreadSheetModelBase {
    static constexpr std::string_view kName = "MNews";

    int id = 0;
    std::string title, titleEng, detail, detailEng;
    /// Short dates.
    std::string newsFrom, newsTo;
    int newsOrder = 0, active = 0;
    FIELDS(id, title, titleEng, detail, detailEng, newsFrom, newsTo, newsOrder, active)

    const std::string& Title() const { return InCurrentLanguage(title, titleEng); }
    const std::string& Detail() const { return InCurrentLanguage(detail, detailEng); }
    // These throw for a date that does not exist, which a valid row never has.
    DateTime from() const { return Schedule::ShortDate(newsFrom).value(); }
    DateTime to() const { return Schedule::ShortDate(newsTo).value(); }
    /// News ends as its last day begins.
    bool IsPassValidate() const { return active == 1 && Schedule::IsBetweenShortDates(newsFrom, newsTo); }
};

}  // namespace gf
