/*
 * Builds the description of a record type from its property list, then uses it to turn whole
 * records into JSON and back and to reset invalid values. The constructor picks out the table's
 * columns and the key once. The other methods walk the full list and leave each value to Property,
 * so JSON also carries fields the table does not store.
 */
#include "core/data/RecordType.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Library::Data {

RecordType::RecordType(std::string fullName, std::vector<Property> properties, Factory factory)
    : _fullName(std::move(fullName)), _properties(std::move(properties)), _factory(factory) {
    auto dot = _fullName.rfind('.');
    _name = dot == std::string::npos ? _fullName : _fullName.substr(dot + 1);
    for (const auto& property : _properties) {
        for (const auto& other : _properties)
            if (&other != &property && other.Name() == property.Name())
                throw std::logic_error("Record type " + _fullName + " names the property " + property.Name() +
                                       " twice");
        if (!property.IsStored()) continue;
        // Columns and key point into _properties, so that vector must not change after
        // construction.
        _columns.push_back(&property);
        if (!property.IsKey()) continue;
        if (_key) throw std::logic_error("Record type " + _fullName + " has more than one primary key");
        _key = &property;
    }
    if (!_key) throw std::logic_error("Record type " + _fullName + " has no primary key");
}

const Property* RecordType::Find(std::string_view name) const {
    for (const auto& property : _properties)
        if (property.Name() == name) return &property;
    return nullptr;
}

nlohmann::ordered_json RecordType::ToJson(const Record& record) const {
    auto object = nlohmann::ordered_json::object();
    for (const auto& property : _properties) object[property.Name()] = property.ToJson(record);
    return object;
}

std::shared_ptr<Record> RecordType::FromJson(const nlohmann::ordered_json& object,
                                             std::vector<std::string>* unknown) const {
    if (!object.is_object()) throw std::invalid_argument("a " + _name + " record must be a JSON object");
    auto record = Create();
    for (const auto& [name, value] : object.items()) {
        // The first value that does not fit throws, and the half-filled record is released with
        // its pointer, so the caller never receives a partial one.
        if (const Property* property = Find(name)) property->FromJson(*record, value);
        else if (unknown) unknown->push_back(name);
    }
    return record;
}

std::vector<std::string> RecordType::ResetInvalid(Record& record) const {
    std::vector<std::string> problems;
    std::shared_ptr<Record> fresh;
    for (const auto& property : _properties) {
        auto problem = property.Problem(record);
        if (problem.empty()) continue;
        // One new record, made at the first problem, serves all later ones. The problem text was
        // built before the reset and still quotes the bad value.
        if (!fresh) fresh = Create();
        property.CopyFrom(record, *fresh);
        problems.push_back(std::move(problem));
    }
    return problems;
}

} // namespace Library::Data
