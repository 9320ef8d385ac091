#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Fields.h"

namespace gf {

/// None unless the whole text is one JSON value in valid UTF-8, of a reasonable depth. Integers stay exact.
std::optional<Value> ParseJson(std::string_view text);
/// One line, with a map's members in their order. Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Value& value);

template <class T>
std::string ToJson(const T& record) {
    return WriteJson(ToValue(record));
}

/// Fields that the text lacks keep their defaults, and unknown members are ignored. None when the text is no JSON,
/// is a bare null, or does not fit the type.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    const std::optional<Value> value = ParseJson(text);
    if (!value || value->IsNull()) return std::nullopt;
    try {
        return FromValue<T>(*value);
    } catch (const ValueError&) {
        return std::nullopt;
    }
}

}  // namespace gf
