#pragma once
#include <vector>

#include "engine/SceneLoadedEvent.h"
#include "engine/assets/AssetKinds.h"
#include "foundation/assets/AddressableHelper.h"
#include "foundation/assets/Setup.h"

namespace CodeBase::Infrastructure::AssetManagement {

// The settings loader: finds a settings record by its kind through its rows and loads it once;
// every scene load frees them all, so the next request after a scene change loads again. The
// records themselves stay readable for the engine's life (engine::Settings keeps them).
// A kind without a row fails the request with std::out_of_range naming the kind.
class SetupHelper : public AddressableHelper<engine::SettingsAsset> {
public:
    // Editor data.
    void SetSetups(std::vector<Setup> setups) { _setups = std::move(setups); }
    const std::vector<Setup>& Setups() const { return _setups; }

    // The record of the first row of that kind.
    engine::Task<engine::SettingsAsset> GetSetup(SetupType setupType);
    // The same, as T; null when the record is of another type.
    template <class T>
    engine::Task<const T*> GetSetup(SetupType setupType);
    // Frees the first row of that kind; a kind without a row throws at once.
    void FreeSetup(SetupType setupType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Setup& FirstOf(SetupType setupType) const;
    void FreeAll();

    std::vector<Setup> _setups;
    engine::SceneLoadedEvent::Subscription _sceneLoaded;
};

template <class T>
engine::Task<const T*> SetupHelper::GetSetup(SetupType setupType) {
    const engine::SettingsAsset record = co_await GetSetup(setupType);
    co_return record.As<T>();
}

} // namespace CodeBase::Infrastructure::AssetManagement
