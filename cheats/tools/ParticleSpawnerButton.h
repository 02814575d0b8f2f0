#pragma once
#include "engine/Component.h"
#include "engine/Task.h"
#include "foundation/assets/ParticleType.h"

namespace Core::Cheats {

// A developer's button that spawns particles of its kind at random whole positions (x and y each
// from -5 to 4) through the scene's particle spawner, one after the other. Each click starts its own
// run without waiting for it.
class ParticleSpawnerButton : public engine::Component {
public:
    CodeBase::Infrastructure::AssetManagement::ParticleType _particleType =
        CodeBase::Infrastructure::AssetManagement::ParticleType::CARTOON_BOOM;
    int _spawnCount = 1;

    // Completes once every particle is spawned; a count of 0 or less spawns nothing.
    engine::Task<> RequestSpawnParticle(CodeBase::Infrastructure::AssetManagement::ParticleType particleType);

protected:
    void Start() override;
};

} // namespace Core::Cheats
