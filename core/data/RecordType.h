#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Property.h"
#include "core/data/Record.h"

namespace Library::Data {

// The one description of a stored record type: its names, its properties in declaration order and
// its key. Table creation, statements, reading rows and the cloud copy's JSON all work from it.
class RecordType {
public:
    using Factory = std::shared_ptr<Record> (*)();

    // Throws std::logic_error unless exactly one stored property is the key and names are unique.
    RecordType(std::string fullName, std::vector<Property> properties, Factory factory);
    RecordType(const RecordType&) = delete;
    RecordType& operator=(const RecordType&) = delete;

    // The table name: the full name's last part ("App.DAO.VorrelData" is stored as VorrelData).
    const std::string& Name() const { return _name; }
    const std::string& FullName() const { return _fullName; }
    // Every public property, stored or not, in declaration order.
    const std::vector<Property>& Properties() const { return _properties; }
    // The stored ones: the table's columns, in order.
    const std::vector<const Property*>& Columns() const { return _columns; }
    const Property& Key() const { return *_key; }
    const Property* Find(std::string_view name) const;

    std::shared_ptr<Record> Create() const { return _factory(); }
    RecordKey KeyOf(const Record& record) const { return _key->KeyOf(record); }

    // A JSON object with one member per property.
    nlohmann::ordered_json ToJson(const Record& record) const;
    // A new record from a JSON object: members missing keep their defaults, members that are no
    // property are skipped (their names added to `unknown`); a member that does not fit its property
    // throws std::invalid_argument naming it.
    std::shared_ptr<Record> FromJson(const nlohmann::ordered_json& object,
                                     std::vector<std::string>* unknown = nullptr) const;
    // Resets every property whose value FromJson would refuse (Property::Problem) to a new record's
    // value; what was wrong, one text each.
    std::vector<std::string> ResetInvalid(Record& record) const;

private:
    std::string _fullName;
    std::string _name;
    std::vector<Property> _properties;
    std::vector<const Property*> _columns;
    const Property* _key = nullptr;
    Factory _factory;
};

// The description of T, made on first use from T::FULL_NAME and T::Properties().
template <class T>
const RecordType& RecordTypeOf() {
    static const RecordType type(std::string(T::FULL_NAME), T::Properties(),
                                 []() -> std::shared_ptr<Record> { return std::make_shared<T>(); });
    return type;
}

} // namespace Library::Data
