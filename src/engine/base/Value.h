#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

/// A value that does not fit where it is read. The message starts with the file and line when they are known.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Loosely typed data, a variant: what JSON, YAML, database cells and sheet cells all become on their way to and from
/// records.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };
    struct Entry;

    Value();
    Value(bool flag);
    Value(int number);
    Value(int64_t number);
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    static Value List();
    static Value Map();

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    // Scalars convert freely ("12" is 12, 1 is true, null is zero or empty). Anything else throws ValueError.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    std::string AsText() const;

    /// A list's items; none for null.
    const std::vector<Value>& items() const;
    /// Turns null into a list.
    std::vector<Value>& items();
    void Append(Value item);

    /// A map's entries in the order they were added; none for null.
    const std::vector<Entry>& entries() const;
    /// Turns null into a map.
    std::vector<Entry>& entries();
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Null when the key is missing or this is no map.
    const Value& operator[](std::string_view key) const;
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    void SetOrigin(std::string_view file, int line);
    /// "file:line", or empty for a value that was not read from a file.
    std::string Origin() const;
    std::string_view file() const { return file_ ? std::string_view(*file_) : ""; }
    int line() const { return line_; }
    [[noreturn]] void Fail(std::string_view problem) const;

    bool operator==(const Value& other) const;

private:
    Kind kind_ = Kind::Null;
    int line_ = 0;
    const std::string* file_ = nullptr;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Value> items_;
    std::vector<Entry> entries_;
};

struct Value::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

}  // namespace gf
