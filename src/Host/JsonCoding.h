#pragma once

#include "Host/Json.h"
#include "Host/RawValue.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Strict reading for the records' `from_json`: the library alone would take 1.5 or 2^63 for an integer,
// and a number for an enumeration.
namespace korvane {

class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

inline void expect(bool condition, const char* expected) {
    if (!condition) {
        throw DecodingError(std::string("Expected ") + expected);
    }
}

inline const Json* member(const Json& object, const char* key) {
    expect(object.is_object(), "an object");
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

} // namespace detail

/// Throws DecodingError, and nothing else, for a value of another form.
template <class T>
T decode(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        detail::expect(json.is_boolean(), "a Boolean");
        return json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        detail::expect(json.is_number_unsigned()
                           ? std::in_range<T>(json.get<std::uint64_t>())
                           : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
                       "an integer in range");
        return json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        detail::expect(json.is_number(), "a number");
        return json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::expect(json.is_string(), "a text");
        return json.get<std::string>();
    } else if constexpr (RawRepresentable<T>) {
        const auto value = fromRawValue<T>(decode<std::string>(json));
        detail::expect(value.has_value(), "the name of a case");
        return *value;
    } else if constexpr (detail::isVector<T>) {
        detail::expect(json.is_array(), "an array");
        T values;
        values.reserve(json.size());
        for (const Json& element : json) {
            values.push_back(decode<typename T::value_type>(element));
        }
        return values;
    } else {
        T value{};
        from_json(json, value);
        return value;
    }
}

/// A required member.
template <class T>
void readMember(const Json& object, const char* key, T& target) {
    const Json* value = detail::member(object, key);
    if (!value) {
        throw DecodingError(std::string("Missing \"") + key + '"');
    }
    target = decode<T>(*value);
}

template <class T>
std::optional<T> optionalMember(const Json& object, const char* key) {
    const Json* value = detail::member(object, key);
    return value ? std::optional<T>(decode<T>(*value)) : std::nullopt;
}

/// A member that may be missing or null.
template <class T>
void readMember(const Json& object, const char* key, std::optional<T>& target) {
    target = optionalMember<T>(object, key);
}

template <class T>
void writeMember(Json& object, const char* key, const T& value) {
    object[key] = value;
}

/// An absent value leaves its key out.
template <class T>
void writeMember(Json& object, const char* key, const std::optional<T>& value) {
    if (value) {
        object[key] = *value;
    }
}

/// A record names its members once, in a `members(record, visit)` function, and codes them with these two.
inline auto memberReader(const Json& object) {
    return [&object](const char* key, auto& target) { readMember(object, key, target); };
}

inline auto memberWriter(Json& object) {
    object = Json::object();
    return [&object](const char* key, const auto& value) { writeMember(object, key, value); };
}

} // namespace korvane

template <korvane::RawRepresentable Enum>
struct nlohmann::adl_serializer<Enum> {
    static void to_json(korvane::Json& json, Enum value) { json = korvane::rawValue(value); }
};
