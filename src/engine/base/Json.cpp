/*
 * Converts between JSON text and Value through nlohmann's ordered_json, which keeps an object's
 * members in the order they were added. ParseJson checks syntax and depth before ToOurs builds the
 * Value, and WriteJson sends a Value through ToTheirs and prints the result.
 */
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

namespace gf {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

// Calls itself for each level of nesting, which ParseJson has limited to kMaxDepth by then.
Value ToOurs(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean: return json.get<bool>();
        case Json::value_t::number_integer: return json.get<int64_t>();
        case Json::value_t::number_unsigned:
            // The parser gives integers without a minus as unsigned. Up to INT64_MAX they stay
            // integers; 9223372036854775808, one more, becomes a double.
            return json.get<uint64_t>() <= INT64_MAX ? Value(json.get<int64_t>()) : Value(json.get<double>());
        case Json::value_t::number_float: return json.get<double>();
        case Json::value_t::string: return json.get<std::string>();
        case Json::value_t::array: {
            Value list = Value::List();
            for (const Json& item : json) list.Append(ToOurs(item));
            return list;
        }
        case Json::value_t::object: {
            Value map = Value::Map();
            for (const auto& [key, item] : json.items()) map.entries().push_back({key, ToOurs(item)});
            return map;
        }
        default: return {};
    }
}

Json ToTheirs(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Integer: return value.AsLong();
        case Value::Kind::Real: return value.AsDouble();
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::List: {
            Json list = Json::array();
            for (const Value& item : value.items()) list.push_back(ToTheirs(item));
            return list;
        }
        case Value::Kind::Map: {
            Json map = Json::object();
            // If a key occurs twice, the later value wins but stands in the first one's place.
            for (const auto& [key, item] : value.entries()) map[key] = ToTheirs(item);
            return map;
        }
        default: return nullptr;
    }
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // The flag is needed because returning false only drops the value at hand, and the outer
        // ones could still come out as a valid result that lacks it.
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    const Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return ToOurs(json);
}

std::string WriteJson(const Value& value) {
    // The default handler would throw on bytes that are not UTF-8.
    return ToTheirs(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gf
