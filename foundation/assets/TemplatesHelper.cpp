/*
 * Spawns copies in two steps, loading the template through the base class's cache and then
 * instantiating it, and keeps the live copies listed by reference. Each copy carries a
 * NotifyOnDestroy whose event leads back to Remove, which returns the instance and may free the
 * template.
 */
#include "foundation/assets/TemplatesHelper.h"

#include <algorithm>
#include <stdexcept>

namespace CodeBase::Infrastructure::AssetManagement {

engine::Task<engine::GameObject*> TemplatesHelper::SpawnTemplate(engine::AssetReference reference,
                                                                 Properties properties) {
    co_await Get(reference);
    // Looked up again after the await because the handle can be freed while this coroutine is
    // suspended.
    auto cached = _asyncOperationHandles.find(reference);
    if (cached == _asyncOperationHandles.end() || cached->second.Status() != engine::AsyncOperationStatus::Succeeded)
        throw std::logic_error("[PrefabsHelper] AsyncOperationHandler has not loaded a reference");

    engine::GameObject* copy = co_await engine::Addressables::Get().InstantiateAsync(
        reference, properties.pos, properties.rotation, properties.parent);
    spawnedTemplates[reference].push_back(copy);
    auto* notify = copy->AddComponent<NotifyOnDestroy>();
    notify->SetAssetReference(reference);
    // Holds a Ref and not a raw pointer, since a copy under another parent can outlive the
    // spawner.
    notify->Destroyed().AddListener(
        [self = engine::Ref<TemplatesHelper>(this)](const engine::AssetReference& from, NotifyOnDestroy& destroyed) {
            if (auto* spawner = self.Get()) spawner->Remove(from, destroyed);
            else engine::Addressables::Get().ReleaseInstance(destroyed.GetGameObject()); // the spawner went first
        });
    co_return copy;
}

std::vector<engine::GameObject*> TemplatesHelper::SpawnedTemplates(const engine::AssetReference& reference) const {
    auto copies = spawnedTemplates.find(reference);
    return copies == spawnedTemplates.end() ? std::vector<engine::GameObject*>{} : copies->second;
}

void TemplatesHelper::Remove(const engine::AssetReference& reference, NotifyOnDestroy& copy) {
    engine::Addressables::Get().ReleaseInstance(copy.GetGameObject());
    auto& copies = spawnedTemplates[reference];
    // Erased before the emptiness test: of two copies, the first to go leaves one and the template
    // stays; the second leaves none and frees it.
    std::erase(copies, copy.GetGameObject());
    if (_releaseReferenceAfterDestroying && copies.empty()) Free(reference);
}

} // namespace CodeBase::Infrastructure::AssetManagement
