/*
 * Turns a particle kind into a spawned copy by searching the rows in order; the first match wins,
 * and loading, caching and release stay with the base class.
 */
#include "foundation/assets/ParticleSpawner.h"

#include <stdexcept>

namespace CodeBase::Infrastructure::AssetManagement {

engine::Task<engine::GameObject*> ParticleSpawner::GetParticle(ParticleType particleType, Properties prop) {
    for (const auto& row : _particles)
        if (row.Type() == particleType) co_return co_await SpawnTemplate(row.AssetReference(), prop);
    throw std::out_of_range("ParticleSpawner has no particle of the kind '" + engine::EnumName(particleType) + "'");
}

} // namespace CodeBase::Infrastructure::AssetManagement
