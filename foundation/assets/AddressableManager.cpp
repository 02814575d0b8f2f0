/*
 * Finds the settings loader and the particle spawner on the manager's own object and adds
 * whichever is missing. Awake must run before the getters or AnyLoading, which dereference both
 * pointers without a null test.
 */
#include "foundation/assets/AddressableManager.h"

#include "engine/GameObject.h"

namespace CodeBase::Infrastructure::AssetManagement {

void AddressableManager::Awake() {
    _setupHelper = GetComponent<SetupHelper>();
    if (!_setupHelper) _setupHelper = Owner().AddComponent<SetupHelper>();
    _particleSpawner = GetComponent<ParticleSpawner>();
    if (!_particleSpawner) _particleSpawner = Owner().AddComponent<ParticleSpawner>();
}

bool AddressableManager::AnyLoading() const { return _setupHelper->AnyLoading() || _particleSpawner->AnyLoading(); }

} // namespace CodeBase::Infrastructure::AssetManagement
