#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// How a canvas would scale to screens other than its design: the reference resolution of its
// layout. The model keeps the value for the window's renderer; the headless layout stays in
// screen pixels.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }

private:
    Vector2 _referenceResolution{800, 600};
};

} // namespace engine
