/*
 * Describes each database table and turns CSV cells into typed values for it. A schema takes its
 * columns, their kinds and their defaults from a default-constructed record, kept as blankRow.
 * ReadRow fills a copy of that row, while CreateStatement, InsertStatement and ValuesOf walk the
 * same entries. Their shared order is what puts each value in its column. AllTables is the list
 * that the rest of the database build works from.
 */
#include "content/tables/TableSchema.h"

#include <fmt/format.h>

#include "data/db/DbInstance.h"
#include "data/gift/TUserGift.h"
#include "data/master/MasterRecords.h"
#include "data/patch/PatchRecords.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TUserMission.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

using NamedColumns = std::map<std::string, const EnumTable*>;

// Links a column to the enum whose member names its cells may use. E{} only selects the enum's
// table; its value does not matter.
template <class E>
NamedColumns::value_type Named(const char* column) {
    return {column, &EnumTableOf(E{})};
}

// The blank record sets the columns, so a field added to what ToValue gives for R becomes a column
// with that field's default.
template <class R>
TableSchema Table(DB_LIST db, NamedColumns namedColumns = {}) {
    return {db, TableName<R>(), ToValue(R()), std::move(namedColumns)};
}

// These tables take no enum names, so their integer cells must be written as numbers.
template <class R>
TableSchema TableWithoutS(DB_LIST db) {
    return {db, TableName<R>(true), ToValue(R())};
}

int ReadInteger(const std::string& text, const EnumTable* names, const Value& cell) {
    // Numbers come first and are taken as they are, even in a column with names; they are not
    // looked up in the enum.
    if (const auto number = ParseInt(text)) return *number;
    if (!names) cell.Fail(fmt::format("'{}' is not a whole number", text));
    if (const auto member = names->Find(Trim(text))) return *member;
    cell.Fail(fmt::format("'{}' is not one of the allowed names", text));
}

Value ReadCell(const Value& cell, Value::Kind kind, const EnumTable* names) {
    const std::string text = cell.AsText();
    switch (kind) {
        case Value::Kind::Integer: return ReadInteger(text, names, cell);
        case Value::Kind::Real: return cell.AsDouble();
        case Value::Kind::Bool:
            // Numbers are compared as text, so 2 is refused, and so is 0.0. Text that is no number
            // is left to AsBool.
            if (ParseDouble(text) && text != "0" && text != "1")
                cell.Fail(fmt::format("'{}' is neither 0 nor 1", text));
            return cell.AsBool();
        default: break;
    }
    // Text columns without an enum are kept unchanged. The word all is kept too, in any case,
    // instead of being looked up as a member.
    if (!names || EqualsIgnoringCase(text, "all")) return text;
    std::vector<int> members;
    // A list of names is stored as numbers: if FIRE were 1 and WATER 2, "FIRE, WATER" would become
    // "1,2". One unknown name fails the whole cell.
    for (const std::string& piece : Split(text, ',')) members.push_back(ReadInteger(piece, names, cell));
    return fmt::format("{}", fmt::join(members, ","));
}

// InsertStatement gives a value for every column, so these defaults matter only to rows inserted
// in some other way.
std::string_view ColumnType(Value::Kind kind) {
    if (kind == Value::Kind::Text) return "TEXT DEFAULT ''";
    return kind == Value::Kind::Real ? "REAL DEFAULT 0" : "INTEGER DEFAULT 0";
}

}  // namespace

// Also serves MakeDatabases to tell which files belong to a table, so it must match the form of
// the paths found there.
std::string TableSchema::Source() const {
    return fmt::format("{}/{}.csv", DbInstance::IsRebuilt(db) ? "tables" : "player", name);
}

Value TableSchema::ReadRow(const Value& cells, int defaultId) const {
    // Starting from a copy means that columns the file leaves out keep their defaults, and that
    // the order of entries does not depend on the file.
    Value row = blankRow;
    // Set before the cells are read, so that a key given in the file replaces it. Without a key
    // column the third row gets 3.
    row.Set(KeyColumn(), defaultId);
    for (const auto& [column, cell] : cells.entries()) {
        Value* field = row.Find(column);
        if (!field) cell.Fail(fmt::format("{} has no column '{}'", name, column));
        // Looked up by exact spelling, so a name in the AllTables list must match the record's
        // field. The value is converted to the kind the blank field has.
        const auto named = namedColumns.find(column);
        *field = ReadCell(cell, field->kind(), named == namedColumns.end() ? nullptr : named->second);
    }
    return row;
}

std::string TableSchema::CreateStatement() const {
    std::vector<std::string> columns;
    for (const auto& [column, blank] : blankRow.entries()) {
        // Read-only tables have no key, so that they keep the order in which their rows are written. Elsewhere an id is
        // never used twice, since the hot keys remember row ids.
        const bool isKey = column == KeyColumn() && !DbInstance::IsRebuilt(db);
        // With AUTOINCREMENT, SQLite goes on to 4 after row 3 is deleted. A plain integer key
        // could give out 3 again.
        const std::string_view key = column == "id" ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INTEGER PRIMARY KEY";
        // The quotes allow column names that are also SQL keywords.
        columns.push_back(fmt::format("\"{}\" {}", column, isKey ? key : ColumnType(blank.kind())));
    }
    return fmt::format("CREATE TABLE {} ({})", name, Join(columns, ", "));
}

// Names no columns, so values go in by position and must come from ValuesOf in the order of
// CreateStatement. As they are bound to placeholders, quotes in a text need no escaping.
std::string TableSchema::InsertStatement() const {
    const std::vector<std::string> placeholders(blankRow.entries().size(), "?");
    return fmt::format("INSERT INTO {} VALUES ({})", name, Join(placeholders, ","));
}

// Expects a row made by ReadRow, which has an entry for every column. The names are dropped here
// and only the order remains.
SqlArguments TableSchema::ValuesOf(const Value& row) {
    SqlArguments values;
    for (const auto& entry : row.entries()) values.push_back(entry.value);
    return values;
}

// Built once, on the first call, and never changed, so references to its elements stay good. A new
// table needs an entry here; until then its CSV file is reported as belonging to no table.
const std::vector<TableSchema>& AllTables() {
    using enum DB_LIST;
    // The same record may serve several databases, as MasterPatch does. Each entry is then a table
    // of its own, with its own source folder and key rules according to its database.
    static const std::vector<TableSchema> tables = {
        Table<MMonster>(Master, {Named<CHARACTER_TYPE>("type"), Named<ELEMENT_TYPE>("element"),
                                 Named<PowerSkillPattern>("powerSkill"), Named<TAG>("tag")}),
        Table<MSpawn>(Master),
        Table<MStage>(Master, {Named<MAPENUM>("id"), Named<MTEXT_NUM>("stageNameId"), Named<BGM>("bgmId"),
                               Named<MAPENUM>("rootMap"), Named<MAP_TYPE>("mapType")}),
        Table<MEquipment>(Master, {Named<EQUIPMENT_TYPE>("type")}),
        Table<MText>(Master),
        Table<MBaseDrop>(Master, {Named<DROPTYPE>("id")}),
        Table<MDrop>(Master, {Named<DROPTYPE>("dropType"), Named<TAG>("dropTag")}),
        Table<MCard>(Master, {Named<CARD_TYPE>("type")}),
        Table<MActiveSkill>(Master, {Named<ATTACK_TYPE>("atkType")}),
        Table<MPassiveAbility>(Master, {Named<PASSIVE_TYPE>("passiveType")}),
        Table<MPassiveSkill>(Master),
        Table<MItem>(Master, {Named<ITEM_TYPE>("type")}),
        Table<MShop>(Master, {Named<SHOP_TYPE>("targetType")}),
        Table<MLeveling>(Master),
        Table<MMission>(Master,
                        {Named<MISSION_TYPE>("type"), Named<MAPENUM>("condition1"), Named<ELEMENT_TYPE>("condition2"),
                         Named<GIFT_TYPE>("giftType"), Named<MAPENUM>("mapId")}),
        Table<MMissionText>(Master),

        TableWithoutS<MasterPatch>(AssetMaster),
        TableWithoutS<LoadList>(AssetMaster),
        Table<MVersion>(AssetMaster),

        Table<TUserData>(Player),
        Table<TWallet>(Player),
        Table<TPlayerCharacter>(Player),
        Table<TPlayerCard>(Player),
        Table<TPlayerEquipment>(Player),
        Table<TPlayerItem>(Player),
        Table<TUserGift>(Player),
        Table<TUserMission>(Player2),

        TableWithoutS<PatchDetail>(Patch),
        TableWithoutS<PatchVersion>(Patch),
        TableWithoutS<MasterPatch>(Patch),
    };
    return tables;
}

}  // namespace gf::content
