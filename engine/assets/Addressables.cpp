/*
 * Turns asset keys into settings records, templates and copies of templates, and counts the holds
 * on each key. A load checks the key's form first and then looks the asset up, so both failures
 * throw InvalidKeyException with different texts. InstantiateAsync records each copy's id with its
 * key, and ReleaseInstance needs that record to end the right hold.
 */
#include "engine/assets/Addressables.h"

#include "engine/GameObject.h"
#include "engine/assets/Templates.h"

namespace engine {
namespace {
void CheckKey(const AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid())
        throw InvalidKeyException("'" + reference.RuntimeKey() + "' is not an asset key (settings/<name> or " +
                                  "templates/<name>)");
}

InvalidKeyException NoAsset(const AssetReference& reference) {
    return InvalidKeyException("No asset under the key '" + reference.RuntimeKey() + "'");
}
} // namespace

Addressables& Addressables::Get() { return Engine::Current().Module<Addressables>(); }

SettingsAsset Addressables::LoadSettings(const AssetReference& reference) const {
    CheckKey(reference);
    // Holds settings keys alone, so a well-formed template key ends as NoAsset here.
    auto load = _settings.find(reference.RuntimeKey());
    if (load == _settings.end()) throw NoAsset(reference);
    return load->second();
}

TemplateAsset Addressables::LoadTemplate(const AssetReference& reference) const {
    CheckKey(reference);
    if (reference.Kind() != AssetReference::TEMPLATES || !Templates::Get().IsRegistered(reference.Name()))
        throw NoAsset(reference);
    return TemplateAsset{reference.Name()};
}

Task<GameObject*> Addressables::InstantiateAsync(AssetReference reference, Vector3 position, float rotation,
                                                 Transform* parent) {
    const TemplateAsset asset = LoadTemplate(reference);
    GameObject* copy =
        Templates::Get().Instantiate(asset.name, parent ? &parent->Owner() : nullptr, [&](GameObject& built) {
            built.GetTransform().SetPosition(position);
            built.GetTransform().SetRotation(rotation);
        });
    // Recorded and held once the copy exists, so a template that fails to build leaves no hold
    // behind.
    _instances.emplace(copy->InstanceId(), reference.RuntimeKey());
    Hold(reference.RuntimeKey());
    co_return copy;
}

bool Addressables::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    auto made = _instances.find(instance->InstanceId());
    if (made == _instances.end()) return false;
    // Copied because erasing the record destroys the string that Unhold still needs.
    const std::string key = made->second;
    _instances.erase(made);
    Unhold(key);
    GameObject::Destroy(instance);
    return true;
}

int Addressables::ReferenceCount(const std::string& key) const {
    auto holds = _holds.find(key);
    return holds == _holds.end() ? 0 : holds->second;
}

// A count that reaches 0 is removed, so _holds keeps no entry for a key released as often as it
// was held.
void Addressables::Unhold(const std::string& key) {
    auto holds = _holds.find(key);
    if (holds != _holds.end() && --holds->second == 0) _holds.erase(holds);
}

} // namespace engine
