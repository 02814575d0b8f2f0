#pragma once
#include "engine/Component.h"

namespace sdk {

// The weather-effects package's rain: a particle rain driven by five intensities between 0 and 1
// (values outside are clamped). Nothing is drawn; each setter keeps its value and applies all five.
class RainEffect : public engine::Component {
public:
    float MasterIntensity() const { return _master; }
    float RainIntensity() const { return _rain; }
    float WindIntensity() const { return _wind; }
    float FogIntensity() const { return _fog; }
    float LightningIntensity() const { return _lightning; }

    void SetMasterIntensity(float value) { Apply(_master, value); }
    void SetRainIntensity(float value) { Apply(_rain, value); }
    void SetWindIntensity(float value) { Apply(_wind, value); }
    void SetFogIntensity(float value) { Apply(_fog, value); }
    void SetLightningIntensity(float value) { Apply(_lightning, value); }

private:
    static void Apply(float& field, float value) { field = value < 0 ? 0 : value > 1 ? 1 : value; }

    float _master = 0, _rain = 0, _wind = 0, _fog = 0, _lightning = 0;
};

} // namespace sdk
