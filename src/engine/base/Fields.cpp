/*
 * Moves records' fields to and from Values and copies them between records. FieldList works by
 * name on one record, and each Field calls the functions kept for its type, which lead to the
 * codecs below. A codec for a record or a container calls further codecs with the same
 * ReadContext, so strictness reaches nested data. FieldLayout keeps offsets instead of names, so
 * that one list serves for copying any record of the class.
 */
#include "engine/base/Fields.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/Strings.h"

namespace gf {
namespace {

// The length is checked before a target is written. Targets beyond the list's end keep their
// value: [1, 2] read into a Vec3 sets x and y and leaves z.
void ReadNumbers(const Value& value, size_t required, std::initializer_list<float*> targets) {
    const std::vector<Value>& items = value.items();
    if (items.size() < required || items.size() > targets.size()) {
        value.Fail(fmt::format("expected {} numbers", targets.size()));
    }
    for (size_t i = 0; i < items.size(); ++i) *targets.begin()[i] = items[i].AsFloat();
}

Value WriteNumbers(std::initializer_list<float> numbers) {
    Value list;
    for (const float number : numbers) list.Append(ToValue(number));
    return list;
}

}  // namespace

// Returns the first match, so a base class's field, listed earlier, wins over a later one of the
// same name. The pointer leads into the list and is invalid once fields are added or cleared.
const Field* FieldList::Find(std::string_view name) const {
    for (const Field& field : fields_) {
        if (field.name() == name) return &field;
    }
    return nullptr;
}

// Goes through the map's entries and not the fields, so fields that the map does not name are left
// alone.
void FieldList::Read(const Value& map, const ReadContext& context) const {
    for (const auto& [name, value] : map.entries()) {
        if (const Field* field = Find(name)) {
            field->Set(value, context);
        } else if (context.strict) {
            value.Fail(fmt::format("there is no field '{}'", name));
        }
    }
}

Value FieldList::Write() const {
    Value map = Value::Map();
    // Entries are appended without a search for the name, which keeps the order listed and relies
    // on the names being distinct.
    for (const Field& field : fields_) map.entries().push_back({std::string(field.name()), field.Get()});
    return map;
}

FieldLayout::FieldLayout(const FieldList& fields, const void* record, size_t size) {
    const auto* start = static_cast<const char*>(record);
    for (const Field& field : fields) {
        const auto* member = static_cast<const char*>(field.member_);
        // A member outside the record, such as one reached through a pointer, has no offset that
        // holds for other records. The whole layout is then given up, and Copy and ListLinks do
        // nothing, so callers must look at complete() first. For a record of 16 bytes at 1000, a
        // member at 1008 gets offset 8, while one at 1016 is outside.
        if (member < start || member >= start + size) {
            complete_ = false;
            places_.clear();
            links_.clear();
            return;
        }
        const Place place{static_cast<size_t>(member - start), field.operations_};
        places_.push_back(place);
        if (field.HoldsLinks()) links_.push_back(place);
    }
}

// Each place is copied by its type's own assignment and not as raw bytes, so strings and vectors
// are copied properly. Both records must therefore be constructed already.
void FieldLayout::Copy(void* to, const void* from) const {
    for (const Place& place : places_) {
        place.operations->copy(static_cast<char*>(to) + place.offset, static_cast<const char*>(from) + place.offset);
    }
}

void FieldLayout::ListLinks(void* record, FieldList& list) const {
    // These fields have no name, so Find cannot tell them apart; they serve to relink. They are
    // added to what the list already holds.
    for (const Place& place : links_) list.Add(Field(static_cast<char*>(record) + place.offset, place.operations));
}

// Cuts the first name off the text that FIELDS makes of its arguments: "id, coin_" gives "id",
// then "coin". AddAll calls it once per member from left to right, which pairs names with members,
// so an argument must not contain a comma of its own. The result points into that text and copies
// nothing.
std::string_view FieldList::TakeName(std::string_view& names) {
    const size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    names = comma == names.npos ? "" : names.substr(comma + 1);
    // One space is enough, as the preprocessor reduces the white space between arguments to a
    // single one.
    if (name.starts_with(' ')) name.remove_prefix(1);
    if (name.ends_with('_')) name.remove_suffix(1);
    return name;
}

void Codec<bool>::Read(bool& target, const Value& value, const ReadContext&) { target = value.AsBool(); }
Value Codec<bool>::Write(const bool& source) { return source; }

void Codec<int>::Read(int& target, const Value& value, const ReadContext&) { target = value.AsInt(); }
Value Codec<int>::Write(const int& source) { return source; }

void Codec<int64_t>::Read(int64_t& target, const Value& value, const ReadContext&) { target = value.AsLong(); }
Value Codec<int64_t>::Write(const int64_t& source) { return source; }

void Codec<float>::Read(float& target, const Value& value, const ReadContext&) { target = value.AsFloat(); }
Value Codec<float>::Write(const float& source) {
    // By way of its shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149.
    return ParseDouble(fmt::format("{}", source)).value_or(0);
}

void Codec<double>::Read(double& target, const Value& value, const ReadContext&) { target = value.AsDouble(); }
Value Codec<double>::Write(const double& source) { return source; }

void Codec<std::string>::Read(std::string& target, const Value& value, const ReadContext&) { target = value.AsText(); }
Value Codec<std::string>::Write(const std::string& source) { return source; }

void Codec<Value>::Read(Value& target, const Value& value, const ReadContext&) { target = value; }
Value Codec<Value>::Write(const Value& source) { return source; }

void Codec<Vec2>::Read(Vec2& target, const Value& value, const ReadContext&) {
    if (value.IsList()) return ReadNumbers(value, 2, {&target.x, &target.y});
    target = Vec2(value.AsFloat());
}
Value Codec<Vec2>::Write(const Vec2& source) { return WriteNumbers({source.x, source.y}); }

void Codec<Vec3>::Read(Vec3& target, const Value& value, const ReadContext&) {
    if (value.IsList()) return ReadNumbers(value, 2, {&target.x, &target.y, &target.z});
    target = Vec3(value.AsFloat());
}
Value Codec<Vec3>::Write(const Vec3& source) { return WriteNumbers({source.x, source.y, source.z}); }

void Codec<Rect>::Read(Rect& target, const Value& value, const ReadContext&) {
    ReadNumbers(value, 4, {&target.x, &target.y, &target.width, &target.height});
}
Value Codec<Rect>::Write(const Rect& source) { return WriteNumbers({source.x, source.y, source.width, source.height}); }

void Codec<Color>::Read(Color& target, const Value& value, const ReadContext&) {
    // Set first because a list of three numbers leaves alpha as it is, which is then white's and
    // not that of the old colour.
    target = kWhite;
    if (value.IsList()) return ReadNumbers(value, 3, {&target.r, &target.g, &target.b, &target.a});
    const std::optional<Color> color = ParseColor(value.AsText());
    if (!color) value.Fail("expected a colour such as \"#ffe0b0\", in quotes");
    target = *color;
}
// Numbers keep the channels' full precision, where "#rrggbbaa" has only 256 steps for each.
Value Codec<Color>::Write(const Color& source) { return WriteNumbers({source.r, source.g, source.b, source.a}); }

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Shorter forms are brought to eight digits: "#f80" becomes "ff8800" and then "ff8800ff",
    // which is 255, 136, 0 and 255.
    if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hexadecimal digit, so stopping before the
    // end means a bad one. Eight digits just fill the 32 bits and cannot overflow.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::FromBytes(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
}

int ReadEnumValue(const EnumTable& table, const Value& value) {
    // A number may also come as text, as it does from a CSV cell: "5" is read as 5. Numbers are
    // not looked up in the table, so one without a member is accepted.
    if (!value.IsText() || value.AsText().empty() || ParseInt(value.AsText())) return value.AsInt();
    if (const std::optional<int> member = table.Find(value.AsText())) return *member;
    value.Fail(fmt::format("'{}' is not one of the allowed names", value.AsText()));
}

}  // namespace gf
