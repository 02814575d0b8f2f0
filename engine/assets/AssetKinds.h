#pragma once
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// A loaded settings record of any record type, as the addressable loader hands it out. The record
// itself is the one engine::Settings keeps, so it stays readable as long as the engine lives.
class SettingsAsset {
public:
    SettingsAsset(std::string name, const std::type_info& type, const void* record)
        : _name(std::move(name)), _type(&type), _record(record) {}

    const std::string& Name() const { return _name; }
    const std::type_info& Type() const { return *_type; }
    // The record, or null when it is of another type.
    template <class T>
    const T* As() const {
        return *_type == typeid(T) ? static_cast<const T*>(_record) : nullptr;
    }

private:
    std::string _name;
    const std::type_info* _type;
    const void* _record;
};

// A loaded object template (engine::Templates): copies are made through the loader.
struct TemplateAsset {
    std::string name;
};

} // namespace engine
