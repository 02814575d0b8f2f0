#pragma once
#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/AssetKinds.h"
#include "foundation/assets/AddressableHelper.h"
#include "foundation/assets/NotifyOnDestroy.h"
#include "foundation/assets/Properties.h"

namespace CodeBase::Infrastructure::AssetManagement {

// The template spawner: makes copies of addressable templates, loading each template once. A copy
// that is destroyed gives its instance back to the loader; when the last copy of a template goes,
// the template's handle is released too (unless the editor turned that off, then it stays until
// the spawner is destroyed). Destroying the spawner releases every handle it holds.
class TemplatesHelper : public AddressableHelper<engine::TemplateAsset> {
public:
    // Editor data, true by default.
    void SetReleaseReferenceAfterDestroying(bool release) { _releaseReferenceAfterDestroying = release; }

    // A new copy placed as the properties say. Fails with the loader's error for an unknown template,
    // and with std::logic_error when the template's handle is not loaded by then.
    engine::Task<engine::GameObject*> SpawnTemplate(engine::AssetReference reference, Properties properties);

    // The live copies made from the reference.
    std::vector<engine::GameObject*> SpawnedTemplates(const engine::AssetReference& reference) const;

private:
    // From the copy's NotifyOnDestroy.
    void Remove(const engine::AssetReference& reference, NotifyOnDestroy& copy);

    bool _releaseReferenceAfterDestroying = true;
    std::map<engine::AssetReference, std::vector<engine::GameObject*>> spawnedTemplates;
};

} // namespace CodeBase::Infrastructure::AssetManagement
