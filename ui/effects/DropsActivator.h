#pragma once
#include "engine/Component.h"
#include "engine/graphics/ParticleSystem.h"

namespace Library::Effects {

// Plays its particle effect whenever it is enabled.
class DropsActivator : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> effect; // editor value; none does nothing

protected:
    void OnEnable() override {
        if (auto* particles = effect.Get()) particles->Play();
    }
};

} // namespace Library::Effects
