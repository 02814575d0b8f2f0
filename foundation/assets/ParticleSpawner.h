#pragma once
#include <vector>

#include "foundation/assets/ParticleType.h"
#include "foundation/assets/TemplatesHelper.h"

namespace CodeBase::Infrastructure::AssetManagement {

// Spawns particle effects by kind from its rows.
class ParticleSpawner : public TemplatesHelper {
public:
    // Editor data.
    void SetParticles(std::vector<ParticleAddressable> particles) { _particles = std::move(particles); }

    // A copy of the first row's template of that kind; a kind without a row fails the task with
    // std::out_of_range naming it, and nothing is spawned.
    engine::Task<engine::GameObject*> GetParticle(ParticleType particleType, Properties prop);

private:
    std::vector<ParticleAddressable> _particles;
};

} // namespace CodeBase::Infrastructure::AssetManagement
