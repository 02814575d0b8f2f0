/*
 * Looks up the current engine's settings module and the records that Load has already stored in
 * it, by name and type.
 */
#include "engine/assets/Settings.h"

#include <stdexcept>

#include "engine/container/TypeName.h"

namespace engine {

Settings::Settings(Engine&) {}

Settings& Settings::Get() { return Engine::Current().Module<Settings>(); }

std::string Settings::PathOf(const std::string& name) { return ContentPath("settings/" + name + ".json"); }

const void* Settings::Cached(const std::string& name, const std::type_info& type) const {
    auto it = _records.find(name);
    if (it == _records.end()) return nullptr;
    // Load casts the returned pointer straight to its T, so a record stored under this name as
    // another type must be refused here.
    if (*it->second.type != type)
        throw std::logic_error("Settings '" + name + "' are loaded as '" + TypeName(*it->second.type) + "', not as '" +
                               TypeName(type) + "'");
    return it->second.value.get();
}

} // namespace engine
