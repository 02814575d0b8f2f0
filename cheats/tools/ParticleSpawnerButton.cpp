/*
 * On start the component hooks its own click handler to the Button beside it, and each click
 * launches a coroutine that asks the shared spawner for one particle at a time.
 */
#include "cheats/tools/ParticleSpawnerButton.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "foundation/assets/AddressableManager.h"
#include "foundation/assets/ParticleSpawner.h"

namespace Core::Cheats {

using namespace CodeBase::Infrastructure::AssetManagement;

void ParticleSpawnerButton::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick().AddListener([self = engine::Ref<ParticleSpawnerButton>(this)] {
            if (self) self->RequestSpawnParticle(self->_particleType);
        });
}

engine::Task<> ParticleSpawnerButton::RequestSpawnParticle(ParticleType particleType) {
    // The component may be destroyed while a spawn is awaited, so this reference is tested before
    // _spawnCount is read again in each round.
    const engine::Ref<ParticleSpawnerButton> self(this);
    for (int i = 0; self && i < _spawnCount; ++i) {
        const float x = static_cast<float>(engine::Random::Range(-5, 5));
        const float y = static_cast<float>(engine::Random::Range(-5, 5));
        co_await AddressableManager::Instance().GetParticleSpawner().GetParticle(particleType,
                                                                                 Properties({x, y, 0}, 0, nullptr));
    }
}

} // namespace Core::Cheats
