#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Value.h"

/// Lists a record's or component's fields once (static reflection), for the database mapper, JSON, sheet rows,
/// templates and copies:
///     struct TWallet { int id = 0; int coin = 0; FIELDS(id, coin) };
/// It goes in the public section. A member's trailing underscore is not part of its name. For a stored name that is
/// no identifier, write the function by hand with FieldList::Add.
#define FIELDS(...)                             \
    template <class List>                       \
    void Fields(List& list) {                   \
        list.AddAll(#__VA_ARGS__, __VA_ARGS__); \
    }

/// The base class's fields, then these.
#define FIELDS_WITH_BASE(Base, ...)             \
    template <class List>                       \
    void Fields(List& list) {                   \
        Base::Fields(list);                     \
        list.AddAll(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace gf {

class ObjectLinks;

/// What a value is being read for.
struct ReadContext {
    /// Templates refuse a name that is no field; stored data may carry names that this version does not know.
    bool strict = false;
    /// Finds the objects that a template refers to.
    const ObjectLinks* links = nullptr;
};

/// How a type is read from and written to a Value. Specialise it to make a type usable as a field:
///     static void Read(T& target, const Value&, const ReadContext&);
///     static Value Write(const T&);
///     static void Relink(T&, const ObjectLinks&);  // Only for types that hold a Ref.
/// A type without one can still be a component's field, which copies keep but templates cannot set.
template <class T>
struct Codec {};

template <class T>
void ReadValue(T& target, const Value& value, const ReadContext& context = {}) {
    if constexpr (requires { Codec<T>::Read(target, value, context); }) {
        Codec<T>::Read(target, value, context);
    } else {
        value.Fail("this field cannot be set from data");
    }
}

template <class T>
Value ToValue(const T& source) {
    if constexpr (requires { Codec<T>::Write(source); }) {
        return Codec<T>::Write(source);
    } else {
        return {};
    }
}

template <class T>
T FromValue(const Value& value, const ReadContext& context = {}) {
    T result{};
    ReadValue(result, value, context);
    return result;
}

/// A type whose values can hold references, which a copy points at the copies of their targets.
template <class T>
concept HasLinks = requires(T& target, const ObjectLinks& links) { Codec<T>::Relink(target, links); };

/// Points a copied field's references at the copies of their targets.
template <class T>
void Relink(T& target, const ObjectLinks& links) {
    if constexpr (HasLinks<T>) Codec<T>::Relink(target, links);
}

/// One field of one record, whatever its type.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& member) : name_(name), member_(&member), operations_(&kOperations<T>) {}

    std::string_view name() const { return name_; }
    Value Get() const { return operations_->get(member_); }
    void Set(const Value& value, const ReadContext& context = {}) const { operations_->set(member_, value, context); }
    /// `source` is the same field of another record of the same type.
    void CopyFrom(const Field& source) const { operations_->copy(member_, source.member_); }
    void Relink(const ObjectLinks& links) const {
        if (operations_->relink) operations_->relink(member_, links);
    }
    /// Whether it can hold a reference, which a copy must point anew.
    bool HoldsLinks() const { return operations_->relink != nullptr; }

private:
    friend class FieldLayout;

    struct Operations {
        Value (*get)(const void*);
        void (*set)(void*, const Value&, const ReadContext&);
        void (*copy)(void*, const void*);
        void (*relink)(void*, const ObjectLinks&);
    };

    template <class T>
    static constexpr Operations kOperations = {
        [](const void* member) { return ToValue(*static_cast<const T*>(member)); },
        [](void* member, const Value& v, const ReadContext& c) { ReadValue(*static_cast<T*>(member), v, c); },
        [](void* member, const void* source) { *static_cast<T*>(member) = *static_cast<const T*>(source); },
        HasLinks<T> ? +[](void* member, const ObjectLinks& links) { gf::Relink(*static_cast<T*>(member), links); }
                    : nullptr,
    };

    Field(void* member, const Operations* operations) : member_(member), operations_(operations) {}

    std::string_view name_;
    void* member_;
    const Operations* operations_;
};

/// The fields of one record, in the order listed.
class FieldList {
public:
    /// `name` must outlive the list.
    template <class T>
    void Add(std::string_view name, T& member) {
        fields_.emplace_back(name, member);
    }
    void Add(const Field& field) { fields_.push_back(field); }

    template <class... T>
    void AddAll(std::string_view names, T&... members) {
        (Add(TakeName(names), members), ...);
    }

    const Field* Find(std::string_view name) const;
    /// Sets the fields that the map names and leaves the others.
    void Read(const Value& map, const ReadContext& context = {}) const;
    Value Write() const;

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    size_t size() const { return fields_.size(); }
    const Field& operator[](size_t index) const { return fields_[index]; }
    void Clear() { fields_.clear(); }

private:
    static std::string_view TakeName(std::string_view& names);

    std::vector<Field> fields_;
};

/// The fields of a class as places within any record of it, found from one record's list. Copying by it lists no
/// names and makes no list: an effect copied from its pool has some hundred fields.
class FieldLayout {
public:
    /// From the fields of the record of `size` bytes at `record`. It is not `complete` when one of them lies outside.
    FieldLayout(const FieldList& fields, const void* record, size_t size);

    bool complete() const { return complete_; }
    /// Copies each field of the record at `from` onto the one at `to`, both of the class.
    void Copy(void* to, const void* from) const;
    /// Lists the fields of the record at `record` that can hold references.
    void ListLinks(void* record, FieldList& list) const;

private:
    struct Place {
        size_t offset;
        const Field::Operations* operations;
    };

    std::vector<Place> places_, links_;
    bool complete_ = true;
};

template <class T>
concept Record = requires(T& record, FieldList& list) { record.Fields(list); };

template <Record T>
FieldList FieldsOf(T& record) {
    FieldList list;
    record.Fields(list);
    return list;
}

template <Record T>
struct Codec<T> {
    static void Read(T& record, const Value& value, const ReadContext& context) {
        FieldsOf(record).Read(value, context);
    }
    static Value Write(const T& record) { return FieldsOf(const_cast<T&>(record)).Write(); }
    static void Relink(T& record, const ObjectLinks& links) {
        for (const Field& field : FieldsOf(record)) field.Relink(links);
    }
};

/// Declares a codec whose two functions are defined in a source file.
#define DECLARE_CODEC(Type)                                                             \
    template <>                                                                         \
    struct Codec<Type> {                                                                \
        static void Read(Type& target, const Value& value, const ReadContext& context); \
        static Value Write(const Type& source);                                         \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Value);
DECLARE_CODEC(Vec2);  // [x, y], or one number for both.
DECLARE_CODEC(Vec3);  // [x, y, z], [x, y] leaving z as it is, or one number for all.
DECLARE_CODEC(Rect);  // [x, y, width, height]
DECLARE_CODEC(Color);

/// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

int ReadEnumValue(const EnumTable& table, const Value& value);

/// Written as its number; read from a number or, when it has a name table, a member's name.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& target, const Value& value, const ReadContext&) {
        if constexpr (NamedEnum<E>) {
            target = static_cast<E>(ReadEnumValue(EnumTableOf(target), value));
        } else {
            target = static_cast<E>(value.AsInt());
        }
    }
    static Value Write(E source) { return static_cast<int>(source); }
};

template <class Sequence>
struct SequenceCodec {
    using Item = typename Sequence::value_type;

    static void Read(Sequence& target, const Value& value, const ReadContext& context) {
        const std::vector<Value>& items = value.items();
        if constexpr (requires { target.clear(); }) target = Sequence(items.size());
        if (items.size() > target.size()) value.Fail("too many items");
        for (size_t i = 0; i < items.size(); ++i) target[i] = FromValue<Item>(items[i], context);
    }
    static Value Write(const Sequence& source) {
        Value list = Value::List();
        for (const auto& item : source) list.Append(ToValue<Item>(item));
        return list;
    }
    static void Relink(Sequence& target, const ObjectLinks& links)
        requires HasLinks<Item>
    {
        for (auto&& item : target) gf::Relink(item, links);
    }
};

template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {};
template <class T, size_t N>
struct Codec<std::array<T, N>> : SequenceCodec<std::array<T, N>> {};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(Map& target, const Value& value, const ReadContext& context) {
        target.clear();
        for (const auto& [key, item] : value.entries()) ReadValue(target[FromValue<Key>(key)], item, context);
    }
    static Value Write(const Map& source) {
        Value map = Value::Map();
        for (const auto& [key, item] : source) map.Set(ToValue(key).AsText(), ToValue(item));
        return map;
    }
    static void Relink(Map& target, const ObjectLinks& links)
        requires HasLinks<T>
    {
        for (auto& entry : target) gf::Relink(entry.second, links);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, const ReadContext& context) {
        target.reset();
        if (!value.IsNull()) target = FromValue<T>(value, context);
    }
    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
    static void Relink(std::optional<T>& target, const ObjectLinks& links)
        requires HasLinks<T>
    {
        if (target) gf::Relink(*target, links);
    }
};

/// A shared record. Copies share it too.
template <Record T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& target, const Value& value, const ReadContext& context) {
        target = value.IsNull() ? nullptr : std::make_shared<T>();
        if (target) ReadValue(*target, value, context);
    }
    static Value Write(const std::shared_ptr<T>& source) { return source ? ToValue(*source) : Value(); }
};

}  // namespace gf
