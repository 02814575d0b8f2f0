#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Enum.h"

namespace App::Analytics {

// The value of an analytics property: a 64-bit or 32-bit integer, a text or an enumeration value
// (kept as its member name, which is how it reaches both analytics services).
class PropertyValue {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) PropertyValue(T value) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(int32_t)) _value = static_cast<int32_t>(value);
        else _value = static_cast<int64_t>(value);
    }
    PropertyValue(std::string value) : _value(std::move(value)) {}
    PropertyValue(const char* value) : _value(std::string(value)) {}
    PropertyValue(std::string_view value) : _value(std::string(value)) {}
    template <engine::NamedEnum E>
    PropertyValue(E value) : _value(EnumMember{engine::EnumName(value)}) {}

    // As the analytics SDK takes it: integers as numbers, texts and member names as strings.
    nlohmann::ordered_json ToJson() const;
    // As the publisher's bridge takes it: integers in decimal digits, member names, texts as they are.
    std::string ToText() const;

private:
    struct EnumMember {
        std::string name;
    };
    std::variant<int64_t, int32_t, std::string, EnumMember> _value;
};

// An event's properties in insertion order, each key once.
class EventProperties {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    EventProperties() = default;
    // Added in order; a repeated key throws as Add does.
    EventProperties(std::initializer_list<Entry> entries);

    // A key already present throws std::invalid_argument naming it; nothing is added then.
    void Add(std::string key, PropertyValue value);
    bool Contains(std::string_view key) const;
    size_t Size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace App::Analytics
