/*
 * Turns the CSV sources of the live sheets into the text files that the game and the server folder
 * receive, checking rows on the way. A cell becomes text, the text is loaded into the game's own
 * row type, and RowCheck judges that row, so it sees the values as the game will parse them. Rows
 * that pass are joined into one text per sheet, which is written to both places. Afterwards come
 * two checks on the whole: that no source lacks a matching row type, and that the server list has
 * a usable row.
 */
#include "content/sheets/Sheets.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MAppControls.h"
#include "data/sheets/MBonusExtras.h"
#include "data/sheets/MDailyBosses.h"
#include "data/sheets/MGifts.h"
#include "data/sheets/MNews.h"
#include "data/sheets/MPickupGachas.h"
#include "data/sheets/MServerSelects.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"

namespace gf::content {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kLeapYear = 2024;

/// A table's file and the column that other rows refer to.
struct Target {
    const char* source;
    const char* column;
};
constexpr Target kMonster{"tables/MMonsters.csv", "id"};
// The key column differs from table to table, so Exists takes it from here instead of assuming id.
constexpr Target kItem{"tables/MItems.csv", "itemId"};
constexpr Target kEquipment{"tables/MEquipments.csv", "equipmentId"};
constexpr Target kCard{"tables/MCards.csv", "id"};

/// Finds what would make a row silently never apply, or apply wrongly. Each check throws at the first fault.
class RowCheck {
public:
    // Keeps references to both arguments; WriteLine makes one for a single call, while they are
    // alive.
    RowCheck(Build& build, const Value& cells) : build_(build), cells_(cells) {}

    // Empty overloads, there because WriteLine calls RowCheck for each row type. The server rows
    // get their check in CheckServerRow, where their order counts.
    void operator()(const MServerSelects&) const {}
    void operator()(const MAppControls&) const {}

    void operator()(const MBonusExtras& row) const {
        Window(row.dayCode, row.dailyBonus, row.bonusFrom, row.bonusTo);
        Require(row.dmgExtra == 0 || row.dmgExtra > 100, "dmgExtra is the whole factor in percent, such as 150");
    }

    void operator()(const MNews& row) const {
        ShortDate(row.newsFrom);
        ShortDate(row.newsTo);
    }

    void operator()(const MPickupGachas& row) const {
        ShortDate(row.gachaFrom);
        ShortDate(row.gachaTo);
        Exists(kItem, row.baseGachaItemId);
        const GACHA_TYPE type = row.GachaType();
        // Whatever is neither EGG nor CARD is looked up among equipment.
        const Target prizes = type == GACHA_TYPE::EGG ? kMonster : type == GACHA_TYPE::CARD ? kCard : kEquipment;
        // A piece that is no number becomes 0 and must then exist as an id like the others, so a
        // typing slip is reported and not skipped.
        for (const std::string& id : Split(row.pickupData, '|')) Exists(prizes, ParseInt(id).value_or(0));
        for (const int id : {row.showId1, row.showId2, row.showId3, row.showId4}) {
            if (id != 0) Exists(prizes, id);
        }
    }

    void operator()(const MDailyBosses& row) const {
        Window(row.dayCode, row.dailyBoss, row.bossFrom, row.bossTo);
        if (row.dailyBoss == 1) DailyCode(row.bossCode);
        Exists(kMonster, row.useMonsterId);
        // The id serves as the count as well, so 0 is refused even for a type whose id is not
        // looked up.
        Reward(row.joinBonus1Type, row.joinBonus1Id, row.joinBonus1Id);
        Reward(row.joinBonus2Type, row.joinBonus2Id, row.joinBonus2Id);
        Reward(row.killBonusType, row.killBonusId, row.killBonusId);
    }

    void operator()(const MGifts& row) const {
        Window(row.dayCode, row.dailyGift, row.giftFrom, row.giftTo);
        // Other gifts are not held to two digits.
        if (row.dailyGift == 1) DailyCode(row.dailyGiftCode);
        Reward(row.giftType, row.targetId, row.giftCount);
    }

private:
    void Require(bool holds, std::string_view problem) const {
        if (!holds) cells_.Fail(problem);
    }

    // The flag decides how from and to are read: hours of the day when daily is 1, otherwise
    // dates. The weekdays are checked in both cases.
    void Window(const std::string& dayCode, int daily, const std::string& from, const std::string& to) const {
        for (const std::string& day : Split(dayCode, '|')) {
            // Comparing with the upper-case form refuses a day such as Sun, however lenient
            // ParseEnum is about case.
            Require(day == "ALL" || (ParseEnum<DAYOFWEEK>(day) && day == ToUpper(day)),
                    fmt::format("'{}' is no weekday", day));
        }
        if (daily == 1) {
            // Text that is no number becomes -1 and fails the range test. From 9 to 24 passes;
            // from 22 to 2 does not, so a daily window cannot run past midnight.
            const int start = ParseInt(from).value_or(-1), end = ParseInt(to).value_or(-1);
            Require(0 <= start && start < end && end <= kHoursPerDay,
                    "a daily window is two rising hours from 0 to 24");
        } else {
            const auto start = DateTime::Parse(from), end = DateTime::Parse(to);
            // Both dates must be readable before they are compared, and two equal dates make no
            // window.
            Require(start && end && start < end, "a fixed window is two rising dates");
        }
    }

    void ShortDate(const std::string& text) const {
        if (text.empty()) return;
        // Tries the text as a full date, as day and month, and as a day alone. In the leap year
        // 29-2 becomes 29-2-2024 and passes; a lone 31 becomes 31-1-2024, and January has room for
        // it.
        const std::string whole[] = {text, fmt::format("{}-{}", text, kLeapYear),
                                     fmt::format("{}-1-{}", text, kLeapYear)};
        Require(std::ranges::any_of(
                    whole, [](const auto& date) { return DateTime::ParseExact(date, "d-M-yyyy").has_value(); }),
                fmt::format("'{}' is no date of the form day-month-year", text));
    }

    void DailyCode(const std::string& code) const {
        // The 1 in front keeps a sign from passing as a digit: 07 is read as 107, but -5 becomes
        // 1-5, which is no number.
        Require(code.size() == 2 && ParseInt("1" + code), "a daily code has two digits");
    }

    void Reward(int type, int id, int count) const {
        Require(count > 0, "a reward must give something");
        switch (static_cast<GIFT_TYPE>(type)) {
            case GIFT_TYPE::ITEM: return Exists(kItem, id);
            case GIFT_TYPE::EQUIPMENT: return Exists(kEquipment, id);
            case GIFT_TYPE::CARD: return Exists(kCard, id);
            // Other types name no row in the three tables, so their id is not looked up.
            default: return;
        }
    }

    void Exists(Target target, int id) const {
        // Compares numbers and not text, going through the rows until one matches.
        const auto hasId = [&](const Value& row) { return row[target.column].AsInt() == id; };
        Require(std::ranges::any_of(build_.Table(target.source), hasId),
                fmt::format("content/{} has no {} {}", target.source, target.column, id));
    }

    Build& build_;
    const Value& cells_;
};

/// The cell as the game reads it, with a kind of gacha or gift as its number.
std::string CellText(const std::string& column, const Value& cell) {
    // Goes by the end of the column's name: gachaType is read as a GACHA_TYPE, and other names
    // such as killBonusType as a GIFT_TYPE. A new column that ends in Type would be read as a gift
    // type too.
    if (column.ends_with("Type")) {
        const EnumTable& kinds = column == "gachaType" ? EnumTableOf(GACHA_TYPE{}) : EnumTableOf(GIFT_TYPE{});
        const int kind = ReadEnumValue(kinds, cell);
        if (!kinds.Has(kind)) cell.Fail(fmt::format("{} is no {}", kind, column));
        return std::to_string(kind);
    }
    const std::string text = cell.AsText();
    // The output is not quoted, so a comma or semicolon in a cell would shift the columns after
    // it, and a line break would split the row.
    if (text.find_first_of(",;\"\r\n") != text.npos) {
        cell.Fail(fmt::format("{} holds a comma, semicolon, double quote or line break", column));
    }
    return text;
}

template <class Row>
std::string WriteLine(Build& build, const Value& cells) {
    Row row;
    std::vector<std::string> written;
    for (const auto& [column, cell] : cells.entries()) {
        const std::string text = CellText(column, cell);
        try {
            // Goes through the text and not the cell, so a value that the game's reader refuses is
            // refused here as well.
            Row::SetCell(FieldsOf(row), column, text);
        } catch (const ValueError& failure) {
            // Turned into a failure of the row, so the report is tied to the source the cells came
            // from.
            cells.Fail(failure.what());
        }
        // Each cell carries its column's name, which gives lines such as dayCode;ALL,dmgExtra;150.
        written.push_back(column + ";" + text);
    }
    // Has to wait until the loop has filled the row, as its rules compare several columns.
    RowCheck(build, cells)(row);
    return Join(written, ",") + "\n";
}

template <class Row>
std::string SourceOf() {
    return fmt::format("sheets/{}.csv", Row::kName);
}

template <class Row>
void MakeTab(Build& build) {
    std::string text;
    for (const Value& cells : build.Table(SourceOf<Row>()))
        build.Attempt([&] { text += WriteLine<Row>(build, cells); });
    build.Write(fmt::format("{}/{}", CsvReaderHelper::kFolder, Row::kName), text);
    build.Write(fmt::format("server/sheets/{}/{}.csv", MServerSelects::BuiltIn().spreadSheetKey, Row::kName), text);
}

template <class... Row>
void MakeTabs(Build& build) {
    (MakeTab<Row>(build), ...);
    for (const std::string& source : build.Sources("sheets", ".csv")) {
        // The fold asks that the source differ from the name of every row type in the list; a
        // misspelt file would otherwise be passed over in silence.
        if (((source != SourceOf<Row>()) && ...)) build.Error(source, 1, "there is no sheet of this name");
    }
}

/// A game that lands on the "default" row takes itself for outdated.
void CheckServerRow(Build& build) {
    const std::string source = SourceOf<MServerSelects>();
    // Order decides. The first valid row before the default ends the check well; reaching the
    // default first, or running out of rows, leads to the error.
    for (const Value& cells : build.Table(source)) {
        const auto row = FromValue<MServerSelects>(cells);
        if (row.version == MServerSelects::kAnyVersion) break;
        if (row.IsPassValidate()) return;
    }
    build.Error(source, 1,
                fmt::format("an active row for version {} must come before the default", Device::AppVersion()));
}

}  // namespace

void MakeSheets(Build& build) {
    // The list fixes which sheets exist: a new one needs its row type here and an overload in
    // RowCheck.
    MakeTabs<MServerSelects, MBonusExtras, MNews, MPickupGachas, MDailyBosses, MGifts, MAppControls>(build);
    CheckServerRow(build);
}

}  // namespace gf::content
