#pragma once

namespace CodeBase::Infrastructure::AssetManagement {

class ParticleSpawner;
class SetupHelper;

// Plain code's way to the scene's settings loader and particle spawner.
class IAddressableManager {
public:
    virtual ~IAddressableManager() = default;
    virtual SetupHelper& GetSetupHelper() const = 0;
    virtual ParticleSpawner& GetParticleSpawner() const = 0;
    // True while the settings loader or the particle spawner is loading.
    virtual bool AnyLoading() const = 0;
};

} // namespace CodeBase::Infrastructure::AssetManagement
