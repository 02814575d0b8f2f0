/*
 * Turns a registered builder and its JSON data into a new object in a fixed order: create,
 * deactivate, build, run the caller's hook, then set the final active state. Builders and parsed
 * data are kept in two maps under the template name. The data is read at the first instantiation
 * rather than at registration, and later copies share it.
 */
#include "engine/assets/Templates.h"

#include <filesystem>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"

namespace engine {

Templates::Templates(Engine&) {}

Templates& Templates::Get() { return Engine::Current().Module<Templates>(); }

void Templates::Register(const std::string& name, Builder builder) {
    if (!_builders.try_emplace(name, std::move(builder)).second)
        throw std::logic_error("Template '" + name + "' is registered twice");
}

void Templates::RegisterOnce(const std::string& name, Builder builder) {
    _builders.try_emplace(name, std::move(builder));
}

bool Templates::IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

std::string Templates::PathOf(const std::string& name) { return ContentPath("templates/" + name + ".json"); }

const nlohmann::json& Templates::DataOf(const std::string& name) {
    auto it = _data.find(name);
    if (it != _data.end()) return it->second;
    const std::string path = PathOf(name);
    // The empty object that stands in for an absent file is cached too, so a file created
    // afterwards is not picked up by this instance.
    auto data = std::filesystem::exists(path) ? ReadDataFile(path) : nlohmann::json::object();
    // Map nodes never move, so this reference stays valid even if a builder instantiates further
    // templates and adds entries while using it.
    return _data.emplace(name, std::move(data)).first->second;
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
    return Instantiate(name, parent, nullptr);
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent,
                                   const std::function<void(GameObject& copy)>& beforeActivation) {
    auto builder = _builders.find(name);
    if (builder == _builders.end()) throw std::invalid_argument("Template '" + name + "' is not registered");
    const nlohmann::json& data = DataOf(name);
    GameObject* copy = GameObject::Create(name + "(Clone)", parent);
    copy->SetActive(false);
    bool active = true;
    try {
        ReadingDataFile(PathOf(name), [&] {
            ReadOptionalField(data, "active", active);
            builder->second(*copy, data);
        });
        // Called outside ReadingDataFile, so an error from the hook is not blamed on the
        // template's file; the catch below still destroys the copy.
        if (beforeActivation) beforeActivation(*copy);
    } catch (...) {
        GameObject::Destroy(copy);
        throw;
    }
    copy->SetActive(active);
    return copy;
}

} // namespace engine
