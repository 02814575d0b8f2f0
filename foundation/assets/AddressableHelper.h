#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/assets/Addressables.h"

namespace CodeBase::Infrastructure::AssetManagement {

// Base of the scene components that load assets of kind T (engine::SettingsAsset or
// engine::TemplateAsset) through the addressable loader: each reference is loaded once and its
// handle kept until Free, or until the component is destroyed. Loads are local and complete within
// the call, so a Get's task is complete when it returns. The loader is the platform's one static
// (engine::Addressables::Get()), as the addressable-asset system has it; the helpers reach it there.
template <class T>
class AddressableHelper : public engine::Component {
public:
    // The asset's key.
    using AddressableAssetLoaded = std::function<void(const std::string& assetId)>;

    // The event AddressableAssetLoadedHandler, raised with a reference's key when its load succeeds.
    // Adding and removing handlers is safe against each other from any thread; the handle is for removal.
    int AddAddressableAssetLoadedHandler(AddressableAssetLoaded handler);
    void RemoveAddressableAssetLoadedHandler(int handle);

    // The asset, loaded once: a reference whose key is not valid fails with engine::InvalidKeyException
    // "Invalid Key<key>"; a failed load fails with the loader's error (and stays cached until Free).
    engine::Task<T> Get(engine::AssetReference reference);
    // True while a cached handle has not finished.
    bool AnyLoading() const;
    // Releases the reference's cached handle (when still valid) and forgets it; nothing when none is cached.
    void Free(const engine::AssetReference& reference);

protected:
    void OnDestroy() override;

    std::map<engine::AssetReference, engine::AsyncOperationHandle<T>> _asyncOperationHandles;

private:
    void RaiseLoaded(const std::string& assetId);

    std::mutex _handlersLock;
    std::vector<std::pair<int, AddressableAssetLoaded>> _loadedHandlers;
    int _lastHandler = 0;
};

// ---- templates ----

template <class T>
int AddressableHelper<T>::AddAddressableAssetLoadedHandler(AddressableAssetLoaded handler) {
    std::lock_guard lock(_handlersLock);
    _loadedHandlers.emplace_back(++_lastHandler, std::move(handler));
    return _lastHandler;
}

template <class T>
void AddressableHelper<T>::RemoveAddressableAssetLoadedHandler(int handle) {
    std::lock_guard lock(_handlersLock);
    std::erase_if(_loadedHandlers, [handle](const auto& entry) { return entry.first == handle; });
}

template <class T>
void AddressableHelper<T>::RaiseLoaded(const std::string& assetId) {
    std::vector<std::pair<int, AddressableAssetLoaded>> handlers;
    {
        std::lock_guard lock(_handlersLock);
        handlers = _loadedHandlers;
    }
    for (const auto& [handle, handler] : handlers)
        if (handler) handler(assetId);
}

template <class T>
engine::Task<T> AddressableHelper<T>::Get(engine::AssetReference reference) {
    if (!reference.RuntimeKeyIsValid()) throw engine::InvalidKeyException("Invalid Key" + reference.RuntimeKey());
    if (auto cached = _asyncOperationHandles.find(reference); cached != _asyncOperationHandles.end()) {
        const auto handle = cached->second; // done or not, succeeded or failed: its outcome
        co_return co_await handle.GetTask();
    }
    auto handle = engine::Addressables::Get().LoadAssetAsync<T>(reference);
    // Cached before the completion callback runs: a Get from a loaded-handler shares this load.
    _asyncOperationHandles.emplace(reference, handle);
    handle.OnCompleted([self = engine::Ref<AddressableHelper>(this), key = reference.ToString()](const auto& done) {
        if (self && done.Status() == engine::AsyncOperationStatus::Succeeded) self->RaiseLoaded(key);
    });
    co_return co_await handle.GetTask();
}

template <class T>
bool AddressableHelper<T>::AnyLoading() const {
    for (const auto& [reference, handle] : _asyncOperationHandles)
        if (!handle.IsDone()) return true;
    return false;
}

template <class T>
void AddressableHelper<T>::Free(const engine::AssetReference& reference) {
    auto cached = _asyncOperationHandles.find(reference);
    if (cached == _asyncOperationHandles.end()) return;
    if (cached->second.IsValid()) engine::Addressables::Get().Release(cached->second);
    _asyncOperationHandles.erase(cached);
}

template <class T>
void AddressableHelper<T>::OnDestroy() {
    for (const auto& [reference, handle] : _asyncOperationHandles)
        if (handle.IsValid()) engine::Addressables::Get().Release(handle);
    _asyncOperationHandles.clear();
}

} // namespace CodeBase::Infrastructure::AssetManagement
