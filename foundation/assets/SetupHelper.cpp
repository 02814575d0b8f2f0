/*
 * Resolves a settings kind to its first row, then loads or frees that row's reference through the
 * base class's handle cache. A subscription made in Awake empties the cache at every scene load
 * and lasts until OnDestroy.
 */
#include "foundation/assets/SetupHelper.h"

#include <stdexcept>

namespace CodeBase::Infrastructure::AssetManagement {

void SetupHelper::Awake() {
    _sceneLoaded = engine::SceneLoadedEvent::Subscribe([this](engine::Scene&) { FreeAll(); });
}

void SetupHelper::OnDestroy() {
    // Ended first because the callback captures a raw this and must not outlive the component.
    _sceneLoaded.Reset();
    AddressableHelper::OnDestroy();
}

engine::Task<engine::SettingsAsset> SetupHelper::GetSetup(SetupType setupType) {
    co_return co_await Get(FirstOf(setupType).AssetReference());
}

void SetupHelper::FreeSetup(SetupType setupType) { Free(FirstOf(setupType).AssetReference()); }

const Setup& SetupHelper::FirstOf(SetupType setupType) const {
    for (const auto& row : _setups)
        if (row.Type() == setupType) return row;
    throw std::out_of_range("SetupHelper has no row of the kind '" + engine::EnumName(setupType) + "'");
}

void SetupHelper::FreeAll() {
    // Free ignores a reference without a cached handle, so rows never requested, or two rows
    // sharing one asset, do no harm.
    for (const auto& row : _setups) Free(row.AssetReference());
}

} // namespace CodeBase::Infrastructure::AssetManagement
