#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/Settings.h"

namespace engine {

class GameObject;
class Transform;

// The addressable-asset loader: assets of the content folder by key (AssetReference), with load
// handles that hold an asset until they are released, and copies of templates that hold theirs
// until ReleaseInstance. Settings records come from engine::Settings (a record type is registered
// per name), templates from engine::Templates.
//
// Every load is local and done within the call: the handle or task is complete when it is returned,
// so a caller may read the result at once and nothing waits on a frame. A failed load completes with
// the error: InvalidKeyException for a key that is not "<kind>/<name>" or names no asset, the
// settings reader's DataError for a missing or malformed record, the template's error for a copy.
class Addressables final : public IEngineModule {
public:
    static constexpr int ORDER = 0;

    explicit Addressables(Engine&) {}
    static Addressables& Get();

    // "settings/<T::NAME>" loads the settings record T. A name registered twice throws std::logic_error.
    template <SettingsRecord T>
    void RegisterSettings();

    // T is SettingsAsset or TemplateAsset. A successful handle holds the asset until released.
    template <class T>
    AsyncOperationHandle<T> LoadAssetAsync(const AssetReference& reference);
    // Ends the handle's hold (a failed handle held nothing); a handle that is not valid throws std::logic_error.
    template <class T>
    void Release(const AsyncOperationHandle<T>& handle);

    // A copy of the template at the world position and rotation (degrees about z), under `parent` when
    // given, placed before it becomes active. The copy holds the template until ReleaseInstance.
    Task<GameObject*> InstantiateAsync(AssetReference reference, Vector3 position, float rotation,
                                       Transform* parent = nullptr);
    // Destroys a copy made by InstantiateAsync and ends its hold; false (and nothing done) for any other object.
    bool ReleaseInstance(GameObject* instance);

    // The holds on a key's asset: valid handles that loaded it and live copies made from it.
    int ReferenceCount(const std::string& key) const;

private:
    template <class T>
    static Task<T> Completed(std::function<T()> load) {
        co_return load();
    }
    SettingsAsset LoadSettings(const AssetReference& reference) const;
    TemplateAsset LoadTemplate(const AssetReference& reference) const;
    void Hold(const std::string& key) { ++_holds[key]; }
    void Unhold(const std::string& key);

    std::map<std::string, std::function<SettingsAsset()>> _settings; // by key
    std::map<std::string, int> _holds;                               // by key
    std::map<int, std::string> _instances;                           // copy's instance id -> key
};

// ---- templates ----

template <SettingsRecord T>
void Addressables::RegisterSettings() {
    const std::string name = T::NAME;
    const std::string key = std::string(AssetReference::SETTINGS) + "/" + name;
    auto load = [name] { return SettingsAsset(name, typeid(T), &Settings::Load<T>()); };
    if (!_settings.try_emplace(key, std::move(load)).second)
        throw std::logic_error("Settings asset '" + key + "' is registered twice");
}

template <class T>
AsyncOperationHandle<T> Addressables::LoadAssetAsync(const AssetReference& reference) {
    static_assert(std::is_same_v<T, SettingsAsset> || std::is_same_v<T, TemplateAsset>,
                  "the loader loads settings records and templates");
    std::function<T()> load;
    if constexpr (std::is_same_v<T, SettingsAsset>) load = [this, reference] { return LoadSettings(reference); };
    else load = [this, reference] { return LoadTemplate(reference); };
    using Shared = typename AsyncOperationHandle<T>::Shared;
    auto state = std::make_shared<Shared>(Shared{reference.RuntimeKey(), Completed<T>(std::move(load))});
    if (!state->task.IsFaulted()) Hold(state->key);
    return AsyncOperationHandle<T>(std::move(state));
}

template <class T>
void Addressables::Release(const AsyncOperationHandle<T>& handle) {
    if (!handle.IsValid()) throw std::logic_error("Released an operation handle that is not valid");
    handle._state->released = true;
    if (!handle._state->task.IsFaulted()) Unhold(handle._state->key);
}

} // namespace engine
