/*
 * Builds sheets from a temporary content folder with MakeSheets and checks the two written copies
 * as well as the errors. BuildWith adds the tables that the sheets depend on, so that a case needs
 * to supply only its own tab.
 */
#include "content/sheets/Sheets.h"

#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "support/TempFolder.h"

namespace gf::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kGiftColumns =
    "dailyGift,dailyGiftCode,dayCode,giftFrom,giftTo,giftType,targetId,giftCount,title\n";

std::vector<std::string> BuildWith(const TempFolder& folder, const std::string& tab, const std::string& text) {
    WriteFileSafely(folder / "content/tables/MItems.csv", "itemId\n23");
    // Written before the tab of the case, so that a case about MServerSelects can overwrite it.
    WriteFileSafely(folder / "content/sheets/MServerSelects.csv",
                    "active,version\n1," + std::string(Device::AppVersion()));
    WriteFileSafely(folder / "content/sheets" / (tab + ".csv"), text);
    Build build(folder / "content", folder / "build");
    MakeSheets(build);
    return build.errors();
}

TEST(SheetBuilder, WritesNamedCellsAndLeavesEmptyOnesOut) {
    const TempFolder folder;
    // The empty targetId leaves no trace in the output, and GEM is written as its number 1. The \n
    // in the title stays a backslash and an n, since a real line break ends the row.
    EXPECT_THAT(BuildWith(folder, "MGifts", kGiftColumns + std::string("1,01,ALL,0,24,GEM,,3,A\\nB")), ElementsAre());
    const char* line =
        "dailyGift;1,dailyGiftCode;01,dayCode;ALL,giftFrom;0,giftTo;24,giftType;1,giftCount;3,title;A\\nB\n";
    EXPECT_EQ(ReadFile(folder / "build/package/csvdata/MGifts"), line);
    EXPECT_EQ(ReadFile(folder / "build/package/server/sheets/live/MGifts.csv"), line);
}

TEST(SheetBuilder, NamesTheLineOfARowThatWouldFailSilently) {
    const std::string gifts = kGiftColumns;
    const struct {
        // Cells are joined by commas in the output, so a comma inside a title would split it in
        // two. Item 24 fails because the item table holds only 23.
        std::string tab, text, error;
    } cases[] = {
        {"MGifts", gifts + "1,01,ALL,0,24,ITEM,23,1,\"a, b\"", "MGifts.csv:2: title holds a comma"},
        {"MGifts", gifts + "1,01,ALL,0,24,ITEM,24,1,a", "MGifts.csv:2: content/tables/MItems.csv has no itemId 24"},
        {"MGifts", gifts + "1,01,Sat,0,24,GEM,,1,a", "'Sat' is no weekday"},
        {"MGifts", gifts + "1,1,ALL,0,24,GEM,,1,a", "two digits"},
        {"MGifts", gifts + "0,,ALL,0,24,GEM,,1,a", "two rising dates"},
        {"MNews", "newsFrom,newsTo\n29-2,2026-03-01", "'2026-03-01' is no date"},
        {"MNews", "titel\nx", "MNews.csv:2: there is no column 'titel'"},
        {"MServerSelects", "active,version\n0,default", "must come before the default"},
    };
    // Each case must give exactly one error, which also shows that the other cells pass, such as
    // the date 29-2.
    for (const auto& c : cases) EXPECT_THAT(BuildWith(TempFolder(), c.tab, c.text), ElementsAre(HasSubstr(c.error)));
}

}  // namespace
}  // namespace gf::content
