#pragma once
#include "foundation/assets/IAddressableManager.h"
#include "foundation/assets/ParticleSpawner.h"
#include "foundation/assets/SetupHelper.h"
#include "foundation/runtime/Singleton.h"

namespace CodeBase::Infrastructure::AssetManagement {

// The scene's asset manager, reached through AddressableManager::Instance(). Its object carries
// the settings loader and the particle spawner it hands out; when it is made without them (the
// singleton making one where the scene has none) it adds both, without rows.
class AddressableManager : public Singleton<AddressableManager>, public IAddressableManager {
public:
    SetupHelper& GetSetupHelper() const override { return *_setupHelper; }
    ParticleSpawner& GetParticleSpawner() const override { return *_particleSpawner; }
    bool AnyLoading() const override;

protected:
    void Awake() override;

private:
    SetupHelper* _setupHelper = nullptr;
    ParticleSpawner* _particleSpawner = nullptr;
};

} // namespace CodeBase::Infrastructure::AssetManagement
