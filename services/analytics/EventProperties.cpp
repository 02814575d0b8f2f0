/*
 * Turns typed property values into JSON or plain text by visiting the stored variant, and keeps an
 * event's properties as an ordered list. The constructor fills that list through Add, so the rule
 * of unique keys is enforced in one place.
 */
#include "services/analytics/EventProperties.h"

#include <algorithm>
#include <stdexcept>

namespace App::Analytics {
namespace {

// Joins several lambdas into one visitor, so std::visit picks the lambda by the type the variant
// holds.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

} // namespace

nlohmann::ordered_json PropertyValue::ToJson() const {
    return std::visit(Overloaded{[](int64_t v) { return nlohmann::ordered_json(v); },
                                 [](int32_t v) { return nlohmann::ordered_json(v); },
                                 [](const std::string& v) { return nlohmann::ordered_json(v); },
                                 [](const EnumMember& v) { return nlohmann::ordered_json(v.name); }},
                      _value);
}

std::string PropertyValue::ToText() const {
    return std::visit(Overloaded{[](int64_t v) { return std::to_string(v); },
                                 [](int32_t v) { return std::to_string(v); }, [](const std::string& v) { return v; },
                                 [](const EnumMember& v) { return v.name; }},
                      _value);
}

EventProperties::EventProperties(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
}

void EventProperties::Add(std::string key, PropertyValue value) {
    // The check runs before the key is moved away, so a throw leaves the list as it was.
    if (Contains(key)) throw std::invalid_argument("An analytics property with the key '" + key + "' is already added");
    _entries.emplace_back(std::move(key), std::move(value));
}

// A linear scan: the vector keeps insertion order and has no index by key.
bool EventProperties::Contains(std::string_view key) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
}

} // namespace App::Analytics
