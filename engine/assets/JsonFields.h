#pragma once
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/FieldTable.h"

// Readers of data records, so that a bad value names its member path: a record declares its
// members once, in a static Fields() beside them, and a bad value fails with
// "member 'baths[2].health': type must be number, but is string".
//
//   struct BathSetup {
//       std::vector<BathRow> baths;
//       std::string title = "Baths";
//       static constexpr auto Fields() {
//           return engine::JsonFields(engine::Field("baths", &BathSetup::baths),
//                                     engine::OptionalField("title", &BathSetup::title));
//       }
//       void Validate() const; // optional: throws DataError("", "baths", "...") for a bad value
//   };
//
// A record is read field by field in the table's order (an optional field that is absent keeps its
// value), then its Validate() runs when it has one (Validate(json) when the check needs the JSON).
// Vectors are read element by element, VORREL_ENUM enumerations by member name ("MINI"), numbers
// strictly (no booleans as numbers, no fractions or out-of-range values into integers), a Vector2
// from [x, y], everything else through nlohmann (and the type's own from_json).

namespace engine {

template <class T>
void ReadValue(const nlohmann::json& json, T& value);

// The value of `json` read as a T.
template <class T>
T ReadValue(const nlohmann::json& json) {
    T value{};
    ReadValue(json, value);
    return value;
}

// A required member of a JSON object.
template <class T>
void ReadField(const nlohmann::json& object, const std::string& name, T& value);

// A member that may be absent: `value` keeps what it holds then.
template <class T>
void ReadOptionalField(const nlohmann::json& object, const std::string& name, T& value);

// ---- templates ----

namespace detail {
template <class>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

inline void ExpectObject(const nlohmann::json& json) {
    if (!json.is_object()) throw DataError("", "", std::string("expected an object, but is ") + json.type_name());
}

template <class T>
void ReadNumber(const nlohmann::json& json, T& value) {
    if (!json.is_number()) throw DataError("", "", std::string("type must be number, but is ") + json.type_name());
    if constexpr (std::is_integral_v<T>) {
        if (json.is_number_float()) throw DataError("", "", "expected a whole number, but is " + json.dump());
        bool fits = json.is_number_unsigned() ? std::in_range<T>(json.template get<uint64_t>())
                                              : std::in_range<T>(json.template get<int64_t>());
        if (!fits) throw DataError("", "", json.dump() + " is out of range");
    }
    value = json.template get<T>();
}
template <class T>
void ReadRecord(const nlohmann::json& json, T& value);
} // namespace detail

template <class T>
void ReadValue(const nlohmann::json& json, T& value) {
    if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) throw DataError("", "", std::string("expected an array, but is ") + json.type_name());
        T elements;
        for (size_t i = 0; i < json.size(); ++i) {
            const std::string index = "[" + std::to_string(i) + "]";
            typename T::value_type element{};
            try {
                ReadValue(json[i], element);
            } catch (const DataError& error) {
                throw error.InMember(index);
            } catch (const nlohmann::json::exception& error) {
                throw DataError("", index, JsonErrorText(error));
            }
            elements.push_back(std::move(element));
        }
        value = std::move(elements);
    } else if constexpr (NamedEnum<T>) {
        const std::string type(EnumTypeName<T>());
        if (!json.is_string()) throw DataError("", "", "expected a name of " + type + ", but is " + json.type_name());
        auto parsed = TryParseEnum<T>(json.template get_ref<const std::string&>());
        if (!parsed) throw DataError("", "", "'" + json.template get<std::string>() + "' is not a member of " + type);
        value = *parsed;
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        detail::ReadNumber(json, value);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        std::vector<float> pair;
        ReadValue(json, pair);
        if (pair.size() != 2)
            throw DataError("", "", "expected [x, y], but has " + std::to_string(pair.size()) + " numbers");
        value = {pair[0], pair[1]};
    } else if constexpr (JsonRecord<T>) {
        detail::ReadRecord(json, value);
    } else {
        json.get_to(value);
    }
}

template <class T>
void ReadField(const nlohmann::json& object, const std::string& name, T& value) {
    detail::ExpectObject(object);
    auto member = object.find(name);
    if (member == object.end()) throw DataError("", name, "missing");
    try {
        ReadValue(*member, value);
    } catch (const DataError& error) {
        throw error.InMember(name);
    } catch (const nlohmann::json::exception& error) {
        throw DataError("", name, JsonErrorText(error));
    }
}

template <class T>
void ReadOptionalField(const nlohmann::json& object, const std::string& name, T& value) {
    detail::ExpectObject(object);
    if (object.contains(name)) ReadField(object, name, value);
}

namespace detail {
template <class T>
void ReadRecord(const nlohmann::json& json, T& value) {
    ExpectObject(json);
    std::apply(
        [&](const auto&... field) {
            ((field.optional ? ReadOptionalField(json, field.name, value.*field.member)
                             : ReadField(json, field.name, value.*field.member)),
             ...);
        },
        T::Fields());
    if constexpr (requires { value.Validate(json); }) value.Validate(json);
    else if constexpr (requires { value.Validate(); }) value.Validate();
}
} // namespace detail

} // namespace engine
