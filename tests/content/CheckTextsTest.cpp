/*
 * Runs TextProblems on single text rows and compares the problems found, joined into one string
 * that is empty for a row that passes.
 */
#include "content/texts/CheckTexts.h"

#include <gtest/gtest.h>

#include "engine/base/Csv.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

TEST(CheckTexts, FindsWordingsThatWouldBreakOnScreen) {
    // Placeholders may change their order and carry a format: {1}で{0} agrees with {0} for {1:N0},
    // because both use 0 and 1.
    const std::pair<std::string, std::string> cases[] = {
        {"1224,UI_ALERT_MSG_ConfirmSell,{1}で{0},{0} for {1:N0}", ""},
        {"1224,UI_ALERT_MSG_ConfirmSell,{0},{0} for {1}", "jpn and eng have different placeholders"},
        {"1224,UI_ALERT_MSG_ConfirmSell,{0},{0", "eng has a stray brace"},
        {"1036,UI_Gem,,Coins", "name must be UI_Coin; jpn is empty"},
        {"1036,UI_Coin,a|b,<color=red>Coins", "jpn has a | but is no detail row; eng leaves a colour open"},
        {"1127,UI_Level0,Lv|{0},Level {0}", "eng must be label|format with {0}"},
        {"1259,UI_NPC_foodTalk,a#b,<color=#ff0000>a</color>", "eng is a talk, where # turns the page"},
    };
    // Every case becomes a table of one row, hence the [0]. A row with two problems must list them
    // in the expected order.
    for (const auto& [line, problems] : cases)
        EXPECT_EQ(Join(TextProblems(ParseCsvTable("id,name,jpn,eng\n" + line, "")[0]), "; "), problems) << line;
}

}  // namespace
}  // namespace gf::content
