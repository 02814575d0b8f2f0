#pragma once
#include "engine/Component.h"
#include "sdk/weather/RainEffect.h"

namespace Library::Effects {

// Random weather at creation: rain in 4 starts of 10 (full master and lightning intensity,
// random rain, wind and fog), else nothing.
class WeatherSetup : public engine::Component {
public:
    engine::Ref<sdk::RainEffect> rain; // editor value: the rain object, inactive in the scene

protected:
    void Awake() override;
};

} // namespace Library::Effects
