/*
 * Switches the playing flag and logs it: a repeated Play logs again, while Stop when not playing
 * does nothing.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void ParticleSystem::Play() {
    _playing = true;
    Log::Debug("[Particles] " + Owner().Name() + " plays");
}

void ParticleSystem::Stop() {
    if (!_playing) return;
    _playing = false;
    Log::Debug("[Particles] " + Owner().Name() + " stops");
}

} // namespace engine
