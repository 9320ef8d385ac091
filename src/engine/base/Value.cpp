/*
 * Holds loosely typed data in one class, with a separate field for each form of content and kind_
 * to tell which counts. Scalar reads funnel into AsDouble unless a more exact path exists, and
 * list and map access goes through items and entries, which check the kind. A value can also carry
 * the file and line it came from, which Fail puts in front of its message.
 */
#include "engine/base/Value.h"

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <utility>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace gf {

// The special members are defaulted here and not in the class because Entry contains a Value, and
// so is complete only after it.
Value::Value() = default;
// A flag lives in integer_ as 0 or 1, which lets the numeric reads treat it like an integer.
Value::Value(bool flag) : kind_(Kind::Bool), integer_(flag) {}
Value::Value(int number) : Value(int64_t{number}) {}
Value::Value(int64_t number) : kind_(Kind::Integer), integer_(number) {}
Value::Value(double number) : kind_(Kind::Real), real_(number) {}
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List() {
    Value list;
    list.kind_ = Kind::List;
    return list;
}

Value Value::Map() {
    Value map;
    map.kind_ = Kind::Map;
    return map;
}

bool Value::AsBool() const {
    if (IsText() && EqualsIgnoringCase(text_, "true")) return true;
    if (IsText() && EqualsIgnoringCase(text_, "false")) return false;
    // Other text must be a number: "2" is true, "0" and empty text are false, and "yes" throws.
    return AsDouble() != 0;
}

int Value::AsInt() const { return Saturate(AsLong()); }

int64_t Value::AsLong() const {
    if (kind_ == Kind::Integer) return integer_;
    // Text is tried as an integer first, since a double would round long ones: 9007199254740993
    // would become 9007199254740992. Text such as "2.7" falls through and is truncated to 2.
    if (const auto exact = IsText() ? ParseLong(text_) : std::nullopt) return *exact;
    return ToInt<int64_t>(AsDouble());
}

double Value::AsDouble() const {
    if (IsList() || IsMap()) Fail("expected a number");
    if (kind_ == Kind::Real) return real_;
    // Null, flags, integers and empty text all arrive here with an empty text_. For null and empty
    // text integer_ is 0, so they read as zero.
    if (text_.empty()) return static_cast<double>(integer_);
    if (const auto number = ParseDouble(text_)) return *number;
    Fail(fmt::format("'{}' is not a number", text_));
}

std::string Value::AsText() const {
    switch (kind_) {
        case Kind::Null:
        case Kind::Text: return text_;
        case Kind::Bool: return integer_ ? "true" : "false";
        case Kind::Integer: return std::to_string(integer_);
        case Kind::Real: return fmt::format("{}", real_);
        default: Fail("expected a text");
    }
}

const std::vector<Value>& Value::items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items_;
}

std::vector<Value>& Value::items() {
    // The const overload does the check and throws for other kinds; past it, this is a list or
    // null, and null becomes a list.
    std::as_const(*this).items();
    kind_ = Kind::List;
    return items_;
}

void Value::Append(Value item) { items().push_back(std::move(item)); }

const std::vector<Value::Entry>& Value::entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return entries_;
}

std::vector<Value::Entry>& Value::entries() {
    std::as_const(*this).entries();
    kind_ = Kind::Map;
    return entries_;
}

// Searches entries_ directly rather than through entries(), so a value that is no map finds
// nothing instead of throwing.
const Value* Value::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::operator[](std::string_view key) const {
    // One shared null stands in for what is missing, so lookups can be chained: value["a"]["b"] is
    // null when "a" is not there.
    static const Value null;
    const Value* found = Find(key);
    return found ? *found : null;
}

Value& Value::Set(std::string_view key, Value value) {
    // An existing key keeps its place in the order. The reference returned points into the vector,
    // so adding or erasing entries can invalidate it.
    if (Value* existing = Find(key)) return *existing = std::move(value);
    // entries() turns null into a map and throws for a list or a scalar.
    entries().push_back({std::string(key), std::move(value)});
    return entries_.back().value;
}

void Value::Erase(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

void Value::SetOrigin(std::string_view file, int line) {
    // Each file name is stored once and values keep a pointer to it, so copying a value does not
    // copy the name. Nodes of a set stay put and none are erased here, which keeps these pointers
    // good; the lock covers values being read on several threads.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> files;
    const std::lock_guard lock(mutex);
    const auto known = files.find(file);
    file_ = &*(known != files.end() ? known : files.emplace(file).first);
    line_ = line;
}

std::string Value::Origin() const { return file_ ? fmt::format("{}:{}", *file_, line_) : ""; }

void Value::Fail(std::string_view problem) const {
    throw ValueError(file_ ? fmt::format("{}: {}", Origin(), problem) : std::string(problem));
}

// The origin is left out, so equal data from different files compares equal. Kinds count, so the
// integer 1 differs from the text "1", and so does the order of a map's entries.
bool Value::operator==(const Value& other) const {
    return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
           items_ == other.items_ && entries_ == other.entries_;
}

}  // namespace gf
