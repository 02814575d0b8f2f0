#pragma once
#include "engine/Component.h"
#include "engine/assets/AssetReference.h"
#include "engine/ui/UiEvent.h"

namespace CodeBase::Infrastructure::AssetManagement {

// Put on every copy made from an addressable template: tells its listeners, with the template's
// reference and itself, when the copy is destroyed.
class NotifyOnDestroy : public engine::Component {
public:
    const engine::AssetReference& AssetReference() const { return _assetReference; }
    void SetAssetReference(engine::AssetReference reference) { _assetReference = std::move(reference); }

    engine::UiEvent<const engine::AssetReference&, NotifyOnDestroy&>& Destroyed() { return _destroyed; }

protected:
    void OnDestroy() override;

private:
    engine::AssetReference _assetReference;
    engine::UiEvent<const engine::AssetReference&, NotifyOnDestroy&> _destroyed;
};

} // namespace CodeBase::Infrastructure::AssetManagement
