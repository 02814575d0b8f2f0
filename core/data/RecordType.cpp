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
                throw std::logic_error("Record type " + _fullName + " names the property " + property.Name() + " twice");
        if (!property.IsStored()) continue;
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

std::shared_ptr<Record> RecordType::FromJson(const nlohmann::ordered_json& object) const {
    if (!object.is_object()) throw std::invalid_argument("a " + _name + " record must be a JSON object");
    auto record = Create();
    for (const auto& [name, value] : object.items()) {
        const Property* property = Find(name);
        if (!property) throw std::invalid_argument(_name + " has no property '" + name + "'");
        property->FromJson(*record, value);
    }
    return record;
}

} // namespace Library::Data
