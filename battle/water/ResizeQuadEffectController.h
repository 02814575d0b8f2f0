#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace App::Battle {

// The liquid package's screen quad over the droplets: every visible droplet reports its position and scale
// at every physics step; the quad is the running rectangle of those positions.
class ResizeQuadEffectController : public engine::Component {
public:
    // The scene's quad: the first on an active object, as FindObjectOfType gives it. Without one woken and not
    // destroyed (a battle has none) there is nothing to search for.
    static ResizeQuadEffectController* Find();

    void setMinMaxParticlePosition(engine::Vector3 position, float radius);
    // Forgets the rectangle (a new frame of reports begins).
    void ResetBounds() { _any = false; }

    bool HasBounds() const { return _any; }
    engine::Vector2 Min() const { return _min; }
    engine::Vector2 Max() const { return _max; }
    float Radius() const { return _radius; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _any = false;
    engine::Vector2 _min, _max;
    float _radius = 0;
};

} // namespace App::Battle
