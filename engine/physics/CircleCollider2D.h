/*
 * Declares a circle shape, half a unit in radius by default, that the base class turns into a
 * fixture.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius); // negative counts as 0 (no shape)

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ColliderShape>& out) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
