/*
 * Rolls once in Awake whether it rains and, if so, how strongly.
 */
#include "ui/effects/WeatherSetup.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Library::Effects {

void WeatherSetup::Awake() {
    // The integer range excludes 10: the six values 0 to 5 leave the weather off, 6 to 9 go on.
    if (engine::Random::Range(0, 10) <= 5) return;
    auto* effect = rain.Get();
    if (!effect) return;
    effect->Owner().SetActive(true);
    effect->SetMasterIntensity(1);
    effect->SetLightningIntensity(1);
    effect->SetRainIntensity(engine::Random::Range(0.0f, 1.0f));
    effect->SetWindIntensity(engine::Random::Range(0.0f, 1.0f));
    effect->SetFogIntensity(engine::Random::Range(0.0f, 1.0f));
}

} // namespace Library::Effects
