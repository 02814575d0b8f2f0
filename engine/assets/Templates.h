#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace engine {

class GameObject;

// Named object templates of one engine. A template is a builder that fills a new root object
// (its components and children) from the template's editor data: the content folder's
// templates/<Name>.json, or an empty object when there is no such file; read it with ReadField.
// A copy is named "<Name>(Clone)". It is built inactive and becomes active once built (and, through
// a container, injected), unless its data says "active": false. A copy whose building fails is
// destroyed and the error rethrown, data errors naming the file.
class Templates : public IEngineModule {
public:
    using Builder = std::function<void(GameObject& root, const nlohmann::json& data)>;
    static constexpr int ORDER = 0;

    explicit Templates(Engine& engine);
    static Templates& Get();

    // A second builder under one name throws std::logic_error.
    void Register(const std::string& name, Builder builder);
    // Registers the builder unless the name already has one, which is kept (every subsystem's
    // templates register once per engine, whichever start-up or test asks first).
    void RegisterOnce(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // An unknown name throws std::invalid_argument naming it.
    GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
    // `beforeActivation` runs on the built copy while it is still inactive.
    GameObject* Instantiate(const std::string& name, GameObject* parent,
                            const std::function<void(GameObject& copy)>& beforeActivation);

    static std::string PathOf(const std::string& name);

private:
    const nlohmann::json& DataOf(const std::string& name); // read once

    std::map<std::string, Builder> _builders;
    std::map<std::string, nlohmann::json> _data;
};

} // namespace engine
